// Compares Qorvel's Hijri dates with the @tabby_ai/hijri-converter package (the published Umm al-Qura table,
// 1343-1500 AH) for every civil day it covers, and the occasion keys of three Hijri years with rules written
// here again, on their own. Fails on any difference.
//
// Qorvel's table begins at 1356 AH (1937-03-14): no source independent of this package holds the published
// months of 1343-1355, so Qorvel gives those days by the tabular calendar and marks them `tabular`; they are
// checked for that mark and counted, not compared.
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
const tableStart = Date.UTC(1937, 2, 14);
const all = qorvelDays(first, last);
let compared = 0;
let tabularDays = 0;
let tabularSame = 0;
for (let t = first; t <= last; t += day) {
  const civil = iso(t);
  const ours = all.get(civil);
  if (!ours) {
    fail(`${civil}: no line`);
    continue;
  }
  const expected = hijriText(hijriOf(t));
  const tabular = ours.keys.includes('tabular');
  if (t < tableStart) {
    ++tabularDays;
    if (!tabular) fail(`${civil}: before 1356 AH but not marked tabular`);
    if (ours.date === expected) ++tabularSame;
    continue;
  }
  ++compared;
  if (ours.date !== expected) fail(`${civil}: Qorvel ${ours.date}, published ${expected}`);
  if (tabular) fail(`${civil}: marked tabular inside the table`);
}
for (const [civil, when] of [[iso(last + day), 'after'], [iso(first - day), 'before']]) {
  const edge = qorvelDays(Date.parse(civil), Date.parse(civil)).get(civil);
  if (!edge.keys.includes('tabular')) fail(`${civil} (${when} the table): not marked tabular`);
}

// 2. The occasion keys of three Hijri years, by the rules written again here.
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

// 3. The adjustment: +1 and -2 show the dates of the next day and of two days before, for one year.
for (const adjust of [1, -2]) {
  const from = civilOf({ year: 1447, month: 1, day: 1 });
  const to = civilOf({ year: 1448, month: 1, day: 1 });
  const shifted = qorvelDays(from, to, adjust);
  for (let t = from; t <= to; t += day) {
    const want = hijriText(hijriOf(t + adjust * day));
    if (shifted.get(iso(t)).date !== want) fail(`${iso(t)} --adjust ${adjust}: ${shifted.get(iso(t)).date}, ${want}`);
  }
}

// 4. The program itself prints the same line as the range printer, for days spread over the table.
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
console.log(`days compared with the published table (1356-1500 AH): ${compared}`);
console.log(`days of 1343-1355 AH given by the tabular calendar: ${tabularDays} ` +
  `(the same date as published on ${tabularSame}, ${(100 * tabularSame / tabularDays).toFixed(1)} %)`);
console.log(`occasion keys checked for ${keyDays} days of ${keyYears.join(', ')} AH: ` +
  Object.entries(counts).map(([k, n]) => `${k} ${n}`).join(', '));
console.log(`the program's own --hijri compared on ${programRuns} days`);
console.log(`differences: ${failures.length}`);
process.exit(failures.length === 0 ? 0 : 1);
