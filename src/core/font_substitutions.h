#pragma once
// The settings keep Windows font names; map each to installed families that draw Arabic well, so the
// windows look right where those fonts are missing. Asking which families are installed fills Qt's whole
// font database, so it is done once, when the first window that may name such a font is built; later calls
// do nothing.

void installArabicFontSubstitutions();
