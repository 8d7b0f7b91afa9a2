// Compares Qorvel's Hijri dates with the @tabby_ai/hijri-converter package (the published Umm al-Qura table,
// 1343-1500 AH) for every civil day it covers, and the occasion keys of three Hijri years with rules written
// here again, on their own. Fails on any difference.
//
// For 1343-1355 AH this package is the only source of Qorvel's table, so comparing with it checks only the copy.
// Every month of the table is therefore also judged by the sky: its first day must come after its new moon
// (computed here from Meeus' series, to a few minutes), within three days at Mecca, and from 1420 AH, when the
// calendar's rule became "the conjunction before sunset and the moon setting after the sun", the next day or
// the one after.
// Usage: node compare.mjs <hijri_days executable> <Qorvel executable>
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
let converter;
try {
  converter = require('@tabby_ai/hijri-converter');
} catch {
  console.log('@tabby_ai/hijri-converter is not installed beside this script: run tools/setup.sh');
  process.exit(77);
}
const here = dirname(fileURLToPath(import.meta.url));
const version = JSON.parse(
  readFileSync(join(here, 'node_modules/@tabby_ai/hijri-converter/package.json'), 'utf8')).version;
const [daysProgram, qorvelProgram] = process.argv.slice(2);

const day = 86400000;
const iso = (t) => new Date(t).toISOString().slice(0, 10);
const pad = (n, w = 2) => String(n).padStart(w, '0');
const hijriText = (h) => `${pad(h.year, 4)}-${pad(h.month)}-${pad(h.day)}`;
const civilOf = (h) => {
  const g = converter.hijriToGregorian(h);
  return Date.UTC(g.year, g.month - 1, g.day);
};
const hijriOf = (t) => {
  const d = new Date(t);
  return converter.gregorianToHijri({ year: d.getUTCFullYear(), month: d.getUTCMonth() + 1, day: d.getUTCDate() });
};

// Qorvel's lines for a range: civil date -> { date, keys }.
function qorvelDays(first, last, adjust = 0) {
  const run = spawnSync(daysProgram, [iso(first), iso(last), String(adjust)], {
    encoding: 'utf8', maxBuffer: 64 * 1024 * 1024,
  });
  if (run.status !== 0) throw new Error(`${daysProgram} failed: ${run.stderr}`);
  const days = new Map();
  for (const line of run.stdout.split('\n')) {
    if (!line) continue;
    const [civil, date, ...keys] = line.split(' ');
    days.set(civil, { date, keys });
  }
  return days;
}

const failures = [];
const fail = (text) => {
  if (failures.length < 30) console.log('DIFFERENCE ' + text);
  failures.push(text);
};

// 1. Every day of the published table.
const first = civilOf({ year: 1343, month: 1, day: 1 });
const last = civilOf({ year: 1500, month: 12, day: 30 });
const all = qorvelDays(first, last);
let compared = 0;
for (let t = first; t <= last; t += day) {
  const civil = iso(t);
  const ours = all.get(civil);
  if (!ours) {
    fail(`${civil}: no line`);
    continue;
  }
  const expected = hijriText(hijriOf(t));
  ++compared;
  if (ours.date !== expected) fail(`${civil}: Qorvel ${ours.date}, published ${expected}`);
  if (ours.keys.includes('tabular')) fail(`${civil}: marked tabular inside the table`);
}
for (const [civil, when] of [[iso(last + day), 'after'], [iso(first - day), 'before']]) {
  const edge = qorvelDays(Date.parse(civil), Date.parse(civil)).get(civil);
  if (!edge.keys.includes('tabular')) fail(`${civil} (${when} the table): not marked tabular`);
}

// 2. Each month's first day in Qorvel's table against its new moon.
const rad = Math.PI / 180;
// The moment of the mean lunation k's new moon (k = 0: 6 January 2000), corrected by the periodic terms of
// Meeus, Astronomical Algorithms, chapter 49; as a Julian Ephemeris Day.
function newMoon(k) {
  const T = k / 1236.85;
  const E = 1 - 0.002516 * T - 0.0000074 * T * T;
  const M = (2.5534 + 29.1053567 * k - 0.0000014 * T * T - 0.00000011 * T ** 3) * rad;
  const Mp = (201.5643 + 385.81693528 * k + 0.0107582 * T * T + 0.00001238 * T ** 3 - 0.000000058 * T ** 4) * rad;
  const F = (160.7108 + 390.67050284 * k - 0.0016118 * T * T - 0.00000227 * T ** 3 + 0.000000011 * T ** 4) * rad;
  const O = (124.7746 - 1.56375588 * k + 0.0020672 * T * T + 0.00000215 * T ** 3) * rad;
  const s = Math.sin;
  return 2451550.09766 + 29.530588861 * k + 0.00015437 * T * T - 0.00000015 * T ** 3 + 0.00000000073 * T ** 4 -
    0.4072 * s(Mp) + 0.17241 * E * s(M) + 0.01608 * s(2 * Mp) + 0.01039 * s(2 * F) + 0.00739 * E * s(Mp - M) -
    0.00514 * E * s(Mp + M) + 0.00208 * E * E * s(2 * M) - 0.00111 * s(Mp - 2 * F) - 0.00057 * s(Mp + 2 * F) +
    0.00056 * E * s(2 * Mp + M) - 0.00042 * s(3 * Mp) + 0.00042 * E * s(M + 2 * F) + 0.00038 * E * s(M - 2 * F) -
    0.00024 * E * s(2 * Mp - M) - 0.00017 * s(O) - 0.00007 * s(Mp + 2 * M) + 0.00004 * s(2 * Mp - 2 * F) +
    0.00004 * s(3 * M) + 0.00003 * s(Mp + M - 2 * F) + 0.00003 * s(2 * Mp + 2 * F) - 0.00003 * s(Mp + M + 2 * F) +
    0.00003 * s(Mp - M + 2 * F) - 0.00002 * s(Mp - M - 2 * F) - 0.00002 * s(3 * Mp + M) + 0.00002 * s(4 * Mp);
}
// The civil day at Mecca (UTC+3) of a Julian Day, as days since 1970-01-01.
const meccaDay = (jd) => Math.floor(jd - 2440587.5 + 3 / 24);
const lags = {};
let monthsJudged = 0;
let lunation = Math.round((1924.5 - 2000) * 12.3685) - 2;
for (let t = first; t <= last; t += day) {
  const ours = all.get(iso(t));
  if (!ours || !ours.date.endsWith('-01')) continue;
  const start = t / day;
  while (meccaDay(newMoon(lunation + 1)) <= start) ++lunation;
  const lag = start - meccaDay(newMoon(lunation));
  const year = Number(ours.date.slice(0, 4));
  const [low, high] = year >= 1420 ? [1, 2] : [0, 3];
  ++monthsJudged;
  lags[lag] = (lags[lag] || 0) + 1;
  if (lag < low || lag > high) fail(`${ours.date} (${iso(t)}): begins ${lag} days after its new moon at Mecca`);
}

// 3. The occasion keys of three Hijri years, by the rules written again here.
const weekday = (t) => new Date(t).getUTCDay(); // 0 Sunday .. 6 Saturday
const forbidden = (h) => (h.month === 10 && h.day === 1) || (h.month === 12 && h.day >= 10 && h.day <= 13);
const white = (h) => h.day >= 13 && h.day <= 15 && !(h.month === 12 && h.day === 13);
const recommended = (t, h) =>
  h.month !== 9 && !forbidden(h) &&
  (weekday(t) === 1 || weekday(t) === 4 || white(h) || (h.month === 1 && (h.day === 9 || h.day === 10)) ||
   (h.month === 12 && h.day === 9));
function expectedKeys(t) {
  const h = hijriOf(t);
  const keys = [];
  if (weekday(t) === 5) keys.push('friday');
  if (h.month === 9) keys.push('ramadan');
  if (h.month === 10 && h.day === 1) keys.push('eid-al-fitr');
  if (h.month === 12 && h.day === 10) keys.push('eid-al-adha');
  if (h.month === 12 && h.day >= 11 && h.day <= 13) keys.push('tashreeq');
  if (h.month === 12 && h.day <= 9) keys.push('dhul-hijjah-ten');
  if (h.month === 12 && h.day === 9) keys.push('arafah');
  if (h.month === 1 && h.day === 9) keys.push('tasua');
  if (h.month === 1 && h.day === 10) keys.push('ashura');
  if (white(h)) keys.push('white-day');
  if (recommended(t + day, hijriOf(t + day))) keys.push('fast-tomorrow');
  return keys.sort().join(' ');
}
const keyYears = [1446, 1447, 1448];
let keyDays = 0;
const counts = {};
for (const year of keyYears) {
  const from = civilOf({ year, month: 1, day: 1 });
  const to = civilOf({ year: year + 1, month: 1, day: 1 }) - day;
  for (let t = from; t <= to; t += day) {
    const ours = all.get(iso(t));
    const got = [...ours.keys].sort().join(' ');
    const want = expectedKeys(t);
    ++keyDays;
    for (const key of ours.keys) counts[key] = (counts[key] || 0) + 1;
    if (got !== want) fail(`${iso(t)} (${ours.date}): keys "${got}", rules "${want}"`);
  }
}

// 4. The adjustment: +1 and -2 show the dates of the next day and of two days before, for one year.
for (const adjust of [1, -2]) {
  const from = civilOf({ year: 1447, month: 1, day: 1 });
  const to = civilOf({ year: 1448, month: 1, day: 1 });
  const shifted = qorvelDays(from, to, adjust);
  for (let t = from; t <= to; t += day) {
    const want = hijriText(hijriOf(t + adjust * day));
    if (shifted.get(iso(t)).date !== want) fail(`${iso(t)} --adjust ${adjust}: ${shifted.get(iso(t)).date}, ${want}`);
  }
}

// 5. The program itself prints the same line as the range printer, for days spread over the table.
let programRuns = 0;
for (let t = first; t <= last + 400 * day; t += 997 * day) {
  const civil = iso(t);
  const run = spawnSync(qorvelProgram, ['--hijri', '--date', civil, '--adjust', '0'], {
    encoding: 'utf8', env: { ...process.env, DISPLAY: '', WAYLAND_DISPLAY: '', QT_QPA_PLATFORM: '' },
  });
  ++programRuns;
  const want = qorvelDays(t, t).get(civil);
  const line = `${want.date}${want.keys.length ? ' ' + want.keys.join(' ') : ''}\n`;
  if (run.status !== 0 || run.stdout !== line) fail(`Qorvel --hijri --date ${civil}: "${run.stdout}${run.stderr}"`);
}

console.log(`@tabby_ai/hijri-converter ${version}`);
console.log(`days compared with the published table (1343-1500 AH): ${compared}`);
console.log(`months judged by their new moon: ${monthsJudged}; days from the new moon's day at Mecca to the ` +
  `month's first: ` + Object.entries(lags).map(([lag, n]) => `${lag}: ${n}`).join(', '));
console.log(`occasion keys checked for ${keyDays} days of ${keyYears.join(', ')} AH: ` +
  Object.entries(counts).map(([k, n]) => `${k} ${n}`).join(', '));
console.log(`the program's own --hijri compared on ${programRuns} days`);
console.log(`differences: ${failures.length}`);
process.exit(failures.length === 0 ? 0 : 1);
