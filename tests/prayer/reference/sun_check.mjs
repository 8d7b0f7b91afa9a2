// Judges Qorvel's prayer times by the sun itself (sun.mjs: the sun's altitude, bisected), not by a library: the
// places and dates where the twilight limit, the noon shadow or the civil day east of UTC+12 once went wrong, and
// every day of a year at 45 to 65 degrees of latitude. Every time must lie within a minute of the instant the sun
// stands at the time's altitude (with the method's minute offsets), wherever the sun reaches it, and of the
// high-latitude rule's share of the night where it does not; Isha must never come after the next day's Fajr.
// Usage: node sun_check.mjs <prayer_table executable> <Qorvel executable>
import { spawnSync } from 'node:child_process';
import { addDays, expectedTimes, methods, rounded } from './sun.mjs';

const [tableProgram, qorvelProgram] = process.argv.slice(2);
const names = ['Fajr', 'Sunrise', 'Dhuhr', 'Asr', 'Maghrib', 'Isha'];
const toleranceMs = 60000;

const named = [
  // The sun only just reaches the twilight angle: Isha near midnight, Fajr near the end of the night.
  { name: 'Reykjavik', date: '2026-09-01', lat: 64.1466, lon: -21.9426, zone: 'Atlantic/Reykjavik', method: 'egyptian' },
  { name: 'Berlin', date: '2026-07-26', lat: 52.52, lon: 13.405, zone: 'Europe/Berlin', method: 'karachi' },
  { name: 'Stockholm', date: '2026-08-18', lat: 59.3293, lon: 18.0686, zone: 'Europe/Stockholm', method: 'egyptian' },
  { name: 'Anchorage', date: '2026-08-16', lat: 61.2181, lon: -149.9003, zone: 'America/Anchorage', method: 'isna' },
  // The first sunrise after the polar night, and short days whose Asr exists.
  { name: 'Tromso', date: '2026-01-15', lat: 69.6492, lon: 18.9553, zone: 'Europe/Oslo', method: 'mwl' },
  { name: 'Tromso', date: '2026-11-20', lat: 69.6492, lon: 18.9553, zone: 'Europe/Oslo', method: 'mwl' },
  { name: 'Tromso', date: '2026-11-20', lat: 69.6492, lon: 18.9553, zone: 'Europe/Oslo', method: 'mwl', asr: 'hanafi' },
  { name: 'Tromso', date: '2026-11-24', lat: 69.6492, lon: 18.9553, zone: 'Europe/Oslo', method: 'turkey' },
  // Fixed intervals and the twilight rule through a far-northern summer.
  { name: 'Tromso', date: '2026-05-15', lat: 69.6492, lon: 18.9553, zone: 'Europe/Oslo', method: 'qatar' },
  { name: 'Tromso', date: '2026-07-25', lat: 69.6492, lon: 18.9553, zone: 'Europe/Oslo', method: 'umm-al-qura' },
  { name: 'Oslo', date: '2026-06-21', lat: 59.9139, lon: 10.7522, zone: 'Europe/Oslo', method: 'mwl', rule: 'twilight' },
  { name: 'Reykjavik', date: '2026-07-10', lat: 64.1466, lon: -21.9426, zone: 'Atlantic/Reykjavik', method: 'mwl' },
];
// East of UTC+12 the date is the zone's civil day, far from the sun's day at the date line.
const eastOfTwelve = [
  ['Chatham', -43.9535, -176.5597, 'Pacific/Chatham'],
  ['Apia', -13.8333, -171.75, 'Pacific/Apia'],
  ['Kiritimati', 1.87, -157.4, 'Pacific/Kiritimati'],
  ['Tongatapu', -21.1333, -175.2, 'Pacific/Tongatapu'],
  ['Fakaofo', -9.3667, -171.2333, 'Pacific/Fakaofo'],
];
for (const [name, lat, lon, zone] of eastOfTwelve)
  for (const date of ['2026-01-10', '2026-04-04', '2026-06-21', '2026-09-27', '2026-12-31'])
    named.push({ name, date, lat, lon, zone, method: 'mwl' });

// A year at 45 to 65 degrees: every day at four longitudes and zones per latitude, each with one method (the methods
// take turns, each meeting every other latitude), some with the other high-latitude rules.
const year = [];
const yearMethods = ['mwl', 'egyptian', 'karachi', 'isna', 'singapore', 'dubai', 'kuwait', 'turkey'];
const meridians = [[13.4, 'Europe/Berlin'], [-21.9, 'Atlantic/Reykjavik'], [-100.5, 'America/Chicago'],
                   [142.3, 'Asia/Tokyo']];
let turn = 0;
for (let lat = 45; lat <= 65; lat += 2.5) {
  for (const [lon, zone] of meridians) {
    const method = yearMethods[turn % yearMethods.length];
    const rule = turn % 5 === 3 ? 'seventh' : turn % 5 === 4 ? 'twilight' : 'middle';
    ++turn;
    for (let day = 0; day < 366; ++day)
      year.push({ name: `${lat} ${lon}`, date: addDays('2026-01-01', day), lat, lon, zone, method, rule });
  }
}

const cases = [...named, ...year];
const input = cases.map((c) => `${c.date} ${c.lat} ${c.lon} ${c.zone} ${c.method} ${c.asr ?? 'standard'} ${c.rule ?? 'middle'}`)
  .join('\n') + '\n';
const run = spawnSync(tableProgram, [], { input, encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
if (run.status !== 0) {
  console.log(`${tableProgram} failed: ${run.stderr}`);
  process.exit(1);
}
const lines = run.stdout.trim().split('\n');
if (lines.length !== cases.length) {
  console.log(`expected ${cases.length} answers, got ${lines.length}`);
  process.exit(1);
}

const failures = [];
const largest = names.map(() => 0);
const stats = { fajrBySun: 0, fajrByRule: 0, ishaBySun: 0, ishaByRule: 0, polar: 0 };
const localTime = (ms, zone) => new Intl.DateTimeFormat('en-GB', { timeZone: zone, hour: '2-digit', minute: '2-digit',
                                                                  second: '2-digit', hourCycle: 'h23' }).format(new Date(ms));
const label = (c) => `${c.name} ${c.date} ${c.method}${c.asr ? ` ${c.asr}` : ''}${c.rule ? ` ${c.rule}` : ''}`;
const ours = lines.map((line) => line.split('|')[0].split(' ').map((s) => Number(s) * 1000));

cases.forEach((c, i) => {
  const expected = expectedTimes({ asr: 'standard', rule: 'middle', ...c });
  if (!expected) {
    failures.push(`${label(c)}: the sun gives no times`);
    return;
  }
  if (expected.fromNearestDay) ++stats.polar;
  expected.fajrReached ? ++stats.fajrBySun : ++stats.fajrByRule;
  expected.ishaReached ? ++stats.ishaBySun : ++stats.ishaByRule;
  ours[i].forEach((t, k) => {
    // Within a minute of the sun's instant; a method that rounds up is judged from the middle of its minute.
    const difference = t - expected.times[k] - (methods[c.method].roundUp ? 30000 : 0);
    largest[k] = Math.max(largest[k], Math.abs(difference) / 60000);
    if (Math.abs(difference) > toleranceMs)
      failures.push(`${label(c)}: ${names[k]} ${localTime(t, c.zone)}, the sun ${localTime(expected.times[k], c.zone)}`);
  });
  // The date is the zone's civil day: its Dhuhr falls on it.
  const dhuhrDate = new Intl.DateTimeFormat('en-CA', { timeZone: c.zone }).format(new Date(ours[i][2]));
  if (dhuhrDate !== c.date) failures.push(`${label(c)}: Dhuhr falls on ${dhuhrDate}`);
  // Isha before the next day's Fajr, where the year gives the next day.
  const next = cases[i + 1];
  if (next && next.name === c.name && next.method === c.method && next.date === addDays(c.date, 1) &&
      ours[i][5] > ours[i + 1][0])
    failures.push(`${label(c)}: Isha ${localTime(ours[i][5], c.zone)} after the next Fajr ${localTime(ours[i + 1][0], c.zone)}`);
});

// The real program's command line: the civil day east of UTC+12, and the zones whose country has its own method.
const env = { ...process.env };
for (const name of ['DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM']) delete env[name];
const commands = [
  { name: 'Chatham', date: '2026-04-04', lat: -43.9535, lon: -176.5597, zone: 'Pacific/Chatham', method: 'mwl',
    args: ['--lat', '-43.9535', '--lon', '-176.5597', '--tz', 'Pacific/Chatham'] },
  { name: 'Kiritimati', date: '2026-08-01', lat: 1.87, lon: -157.4, zone: 'Pacific/Kiritimati', method: 'mwl',
    args: ['--lat', '1.87', '--lon', '-157.4', '--tz', 'Pacific/Kiritimati'] },
  // The zones' own cities (zone1970.tab, zone.tab) and their countries' methods, with no --method.
  { name: 'Dubai', date: '2026-06-01', lat: 25.3, lon: 55.3, zone: 'Asia/Dubai', method: 'dubai', args: ['--tz', 'Asia/Dubai'] },
  { name: 'Kuwait', date: '2026-06-01', lat: 29 + 20 / 60, lon: 47 + 59 / 60, zone: 'Asia/Kuwait', method: 'kuwait',
    args: ['--tz', 'Asia/Kuwait'] },
  { name: 'Doha', date: '2026-06-01', lat: 25 + 17 / 60, lon: 51 + 32 / 60, zone: 'Asia/Qatar', method: 'qatar',
    args: ['--tz', 'Asia/Qatar'] },
];
for (const c of commands) {
  const result = spawnSync(qorvelProgram, ['--prayer-times', '--date', c.date, ...c.args], { encoding: 'utf8', env });
  const got = result.stdout.trim().split(' ');
  const expected = expectedTimes({ asr: 'standard', rule: 'middle', ...c }).times;
  const format = new Intl.DateTimeFormat('en-GB', { timeZone: c.zone, hour: '2-digit', minute: '2-digit', hourCycle: 'h23' });
  const want = expected.map((t) => format.format(new Date(rounded(t, c.method))));
  const minutes = (s) => Number(s.slice(0, 2)) * 60 + Number(s.slice(3));
  const off = got.length !== 6 || got.some((hhmm, k) => Math.abs(minutes(hhmm) - minutes(want[k])) > 1);
  console.log(`Qorvel --prayer-times --date ${c.date} ${c.args.join(' ')}: ${result.stdout.trim()} (the sun, ${c.method}: ${want.join(' ')})`);
  if (result.status !== 0 || off) failures.push(`command line ${c.name}: "${result.stdout.trim()}" ${result.stderr}`);
}

console.log(`${cases.length} days judged by the sun: ${named.length} named, ${year.length} of a year at 45-65 degrees`);
console.log(`Fajr by the sun ${stats.fajrBySun}, by the high-latitude rule ${stats.fajrByRule}; Isha by the sun ` +
            `${stats.ishaBySun} (or a fixed interval), by the rule ${stats.ishaByRule}; sun of the nearest day ${stats.polar}`);
console.log(`largest difference from the sun (minutes): ${names.map((n, k) => `${n} ${largest[k].toFixed(2)}`).join(', ')}`);
if (failures.length) {
  console.log(`${failures.length} failures:`);
  for (const f of failures.slice(0, Number(process.env.SHOW ?? 60))) console.log(`  ${f}`);
  process.exit(1);
}
console.log('every time within a minute of the sun');
