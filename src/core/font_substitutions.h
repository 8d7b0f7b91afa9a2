#pragma once
// The settings keep Windows font names; map each to installed families that draw Arabic well, so the
// windows look right where those fonts are missing.

void installArabicFontSubstitutions();
