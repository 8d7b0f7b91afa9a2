// Compares Qorvel's prayer times with the adhan package's for a table of places, every month of a year, the
// days the clocks change, and every method; fails on any difference over one minute.
//
// adhan shares some faults Qorvel had, so where its time (unrounded) lies more than half a minute from the sun's
// own instant by the method's rules (sun.mjs, an exact solver), Qorvel's time is judged by the sun instead, within
// a minute. (Half a minute: adhan's time and Qorvel's, each rounded, then stay within a minute of each other where
// both keep within half a minute of the sun.) The reasons, counted in the summary:
// - one correction: adhan corrects its first estimate of a time once (Meeus 15), which leaves seconds at most
//   places and fails by up to hours where the sun only just reaches the angle and its altitude hardly changes
//   (Fajr and Isha near the end of the summer nights, sunrise and sunset next to the polar night);
// - Asr: adhan takes the noon shadow from the sun's declination at 0h UT, not at the transit;
// - Fajr by the high-latitude rule: adhan shares out the night after the day, Qorvel the night before Fajr (the
//   night that Fajr ends), so that Isha never comes after the next Fajr;
// - Isha after the next Fajr: a fixed interval that outlasts a short night ends with the next Fajr in Qorvel;
// - polar day and night: adhan moves the nearest day's times by whole days, Dhuhr included; Qorvel keeps the
//   day's own transit for Dhuhr and the nearest day's times at their distance from its transit.
// And adhan dates a day by the sun at the place's longitude: east of UTC+12 (Chatham, Kiritimati) its date is the
// next civil day, so it is asked for the date whose Dhuhr falls on the civil day asked about.
// Usage: node compare.mjs <prayer_table executable> <Qorvel executable>
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { addDays, expectedTimes, methods as sunMethods } from './sun.mjs';

process.env.TZ = 'UTC'; // adhan reads the date's year, month and day in the process's zone
const require = createRequire(import.meta.url);
let adhan;
try {
  adhan = require('adhan');
} catch {
  console.log('adhan is not installed beside this script: run tools/setup.sh');
  process.exit(77);
}
const here = dirname(fileURLToPath(import.meta.url));
const adhanVersion = JSON.parse(readFileSync(join(here, 'node_modules/adhan/package.json'), 'utf8')).version;
const [tableProgram, qorvelProgram] = process.argv.slice(2);

const places = [
  ['Equator (Uganda)', 0.0, 32.58, 'Africa/Kampala'],
  ['Quito', -0.1807, -78.4678, 'America/Guayaquil'],
  ['Makkah', 21.4225, 39.8262, 'Asia/Riyadh'],
  ['Madinah', 24.4672, 39.6024, 'Asia/Riyadh'],
  ['Cairo', 30.0444, 31.2357, 'Africa/Cairo'],
  ['Karachi', 24.8607, 67.0011, 'Asia/Karachi'],
  ['Jakarta', -6.2088, 106.8456, 'Asia/Jakarta'],
  ['Kuala Lumpur', 3.139, 101.6869, 'Asia/Kuala_Lumpur'],
  ['Singapore', 1.3521, 103.8198, 'Asia/Singapore'],
  ['Dubai', 25.2048, 55.2708, 'Asia/Dubai'],
  ['Kuwait', 29.3759, 47.9774, 'Asia/Kuwait'],
  ['Doha', 25.2854, 51.531, 'Asia/Qatar'],
  ['Istanbul', 41.0082, 28.9784, 'Europe/Istanbul'],
  ['Tehran', 35.6892, 51.389, 'Asia/Tehran'],
  ['Delhi', 28.6139, 77.209, 'Asia/Kolkata'],
  ['Kathmandu', 27.7172, 85.324, 'Asia/Kathmandu'],
  ['Dhaka', 23.8103, 90.4125, 'Asia/Dhaka'],
  ['Casablanca', 33.5731, -7.5898, 'Africa/Casablanca'],
  ['Lagos', 6.5244, 3.3792, 'Africa/Lagos'],
  ['Cape Town', -33.9249, 18.4241, 'Africa/Johannesburg'],
  ['London', 51.5074, -0.1278, 'Europe/London'],
  ['Oslo', 59.9139, 10.7522, 'Europe/Oslo'],
  ['Moscow', 55.7558, 37.6173, 'Europe/Moscow'],
  ['Reykjavik', 64.1466, -21.9426, 'Atlantic/Reykjavik'],
  ['Tromso', 69.6492, 18.9553, 'Europe/Oslo'],
  ['Longyearbyen', 78.2232, 15.6267, 'Arctic/Longyearbyen'],
  ['New York', 40.7128, -74.006, 'America/New_York'],
  ['Toronto', 43.6532, -79.3832, 'America/Toronto'],
  ['Los Angeles', 34.0522, -118.2437, 'America/Los_Angeles'],
  ['Anchorage', 61.2181, -149.9003, 'America/Anchorage'],
  ['Honolulu', 21.3069, -157.8583, 'Pacific/Honolulu'],
  ['Kiritimati', 1.87, -157.4, 'Pacific/Kiritimati'],
  ['Buenos Aires', -34.6037, -58.3816, 'America/Argentina/Buenos_Aires'],
  ['Santiago', -33.4489, -70.6693, 'America/Santiago'],
  ['Ushuaia', -54.8019, -68.303, 'America/Argentina/Ushuaia'],
  ['Sydney', -33.8688, 151.2093, 'Australia/Sydney'],
  ['Auckland', -36.8485, 174.7633, 'Pacific/Auckland'],
  ['Chatham Islands', -43.95, -176.55, 'Pacific/Chatham'],
  ['McMurdo', -77.85, 166.67, 'Antarctica/McMurdo'],
];

const year = 2026;
const dates = [];
for (let month = 1; month <= 12; ++month) dates.push(`${year}-${String(month).padStart(2, '0')}-15`);
// The days the clocks change (North America, Europe, Egypt, Chile, Australia and New Zealand) and the edges of
// Ramadan (when Morocco moves its clocks and Umm al-Qura's Isha changes).
dates.push('2026-03-08', '2026-03-29', '2026-04-05', '2026-04-24', '2026-09-06', '2026-09-27', '2026-10-04',
           '2026-10-25', '2026-10-30', '2026-11-01', '2026-02-17', '2026-02-18', '2026-03-19', '2026-03-20',
           '2026-06-21', '2026-12-21');

const methods = {
  mwl: 'MuslimWorldLeague', 'umm-al-qura': 'UmmAlQura', egyptian: 'Egyptian', karachi: 'Karachi',
  isna: 'NorthAmerica', dubai: 'Dubai', kuwait: 'Kuwait', qatar: 'Qatar', singapore: 'Singapore', turkey: 'Turkey',
};
const variants = [];
for (const method of Object.keys(methods)) variants.push([method, 'standard', 'middle']);
for (const method of Object.keys(methods)) variants.push([method, 'hanafi', 'middle']);
variants.push(['mwl', 'standard', 'seventh'], ['mwl', 'standard', 'twilight'], ['isna', 'standard', 'seventh'],
              ['isna', 'hanafi', 'twilight'], ['egyptian', 'standard', 'twilight']);

const names = ['Fajr', 'Sunrise', 'Dhuhr', 'Asr', 'Maghrib', 'Isha'];
const ramadan = new Intl.DateTimeFormat('en-u-ca-islamic-civil', { month: 'numeric', timeZone: 'UTC' });
function inRamadan(date) {
  const [y, m, d] = date.split('-').map(Number);
  return ramadan.format(new Date(Date.UTC(y, m - 1, d, 12))) === '9';
}

function adhanTimes(date, lat, lon, method, asr, rule, polar) {
  const [y, m, d] = date.split('-').map(Number);
  const parameters = (rounding) => {
    const params = adhan.CalculationMethod[methods[method]]();
    params.madhab = asr === 'hanafi' ? adhan.Madhab.Hanafi : adhan.Madhab.Shafi;
    params.highLatitudeRule = { middle: adhan.HighLatitudeRule.MiddleOfTheNight,
                                seventh: adhan.HighLatitudeRule.SeventhOfTheNight,
                                twilight: adhan.HighLatitudeRule.TwilightAngle }[rule];
    if (polar) params.polarCircleResolution = adhan.PolarCircleResolution.AqrabYaum;
    // Umm al-Qura's Isha is two hours after Maghrib in Ramadan; adhan leaves that adjustment to its caller.
    if (method === 'umm-al-qura' && inRamadan(date)) params.adjustments.isha = 30;
    if (!rounding) params.rounding = adhan.Rounding.None;
    return params;
  };
  const prayerTimes = (rounding) =>
    new adhan.PrayerTimes(new adhan.Coordinates(lat, lon), new Date(y, m - 1, d), parameters(rounding));
  const list = (t) => [t.fajr, t.sunrise, t.dhuhr, t.asr, t.maghrib, t.isha].map((x) => x.getTime());
  // adhan rounds by moving whole seconds and keeps the milliseconds; drop them.
  const times = list(prayerTimes(true)).map((x) => Math.floor(x / 1000) * 1000);
  // Unrounded, with the method's minute adjustments: to be judged by the sun.
  times.exact = list(prayerTimes(false));
  return times;
}

// adhan's times for the civil day `date` of `zone`: those of the date whose Dhuhr falls on that day there.
function adhanCivilDay(date, zone, ...rest) {
  const day = new Intl.DateTimeFormat('en-CA', { timeZone: zone });
  for (const candidate of [date, addDays(date, -1), addDays(date, 1)]) {
    const times = adhanTimes(candidate, ...rest);
    if (Number.isNaN(times[2]) || day.format(new Date(times[2])) === date) return times;
  }
  return adhanTimes(date, ...rest);
}

// Why adhan's time is not the sun's (see the top of this file).
function reasonOf(k, sun) {
  if (sun.fromNearestDay) return 'polar day and night';
  if (k === 0 && !sun.fajrReached) return 'Fajr by the high-latitude rule';
  if (k === 3) return 'Asr';
  if (k === 5 && sun.times[5] < sun.raw[5]) return 'Isha after the next Fajr';
  return 'one correction of the first estimate';
}

// What each of the six times is judged by: adhan's rounded time where adhan keeps within half a minute of the sun,
// else the sun's instant (from the middle of the minute for a method that rounds up). Counts the second kind per
// reason.
function references(c, adhanTimes, sun, counts) {
  return adhanTimes.map((t, k) => {
    if (!sun || Math.abs(adhanTimes.exact[k] - sun.times[k]) <= 30000) return { time: t, by: 'adhan' };
    const reason = reasonOf(k, sun);
    counts[reason] = (counts[reason] ?? 0) + 1;
    return { time: sun.times[k] + (sunMethods[c.method].roundUp ? 30000 : 0), by: `the sun (adhan: ${reason})` };
  });
}

function localLine(times, zone) {
  const format = new Intl.DateTimeFormat('en-GB', { timeZone: zone, hour: '2-digit', minute: '2-digit', hourCycle: 'h23' });
  return times.map((t) => format.format(new Date(t))).join(' ');
}

const cases = [];
for (const [name, lat, lon, zone] of places)
  for (const date of dates)
    for (const [method, asr, rule] of variants) cases.push({ name, lat, lon, zone, date, method, asr, rule });

const input = cases.map((c) => `${c.date} ${c.lat} ${c.lon} ${c.zone} ${c.method} ${c.asr} ${c.rule}`).join('\n') + '\n';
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
const largest = {}; // per method: minutes
const rejudged = {}; // per reason: times judged by the sun
const oneMinuteCases = [];
let compared = 0, comparedPolar = 0, excluded = 0, oneMinute = 0;
cases.forEach((c, i) => {
  const [secondsText, line] = lines[i].split('|');
  const ours = secondsText.split(' ').map((s) => Number(s) * 1000);
  // Where the sun does not rise or set today or tomorrow, adhan leaves times undefined or computes them from
  // half the data unless asked to take the sun of the nearest day, which is what Qorvel does.
  const reference = adhanCivilDay(c.date, c.zone, c.lat, c.lon, c.method, c.asr, c.rule, true);
  const unresolved = Math.abs(c.lat) > 60 ? adhanCivilDay(c.date, c.zone, c.lat, c.lon, c.method, c.asr, c.rule, false)
                                          : reference;
  const polar = reference.some((t, k) => t !== unresolved[k]);
  if (reference.some(Number.isNaN)) {
    ++excluded;
    return;
  }
  polar ? ++comparedPolar : ++compared;
  const label = `${c.name} ${c.date} ${c.method} ${c.asr} ${c.rule}${polar ? ' (polar)' : ''}`;
  const judges = references(c, reference, expectedTimes({ ...c, ramadan: inRamadan(c.date) }), rejudged);
  ours.forEach((t, k) => {
    const minutes = Math.abs(t - judges[k].time) / 60000;
    if (judges[k].by === 'adhan') {
      largest[c.method] = Math.max(largest[c.method] ?? 0, minutes);
      if (minutes >= 1 && ++oneMinute <= 20) oneMinuteCases.push(`${label}: ${names[k]}`);
    }
    if (minutes > 1) failures.push(`${label}: ${names[k]} differs from ${judges[k].by} by ${minutes} min`);
  });
  // The local clock times must be the instants shown in the zone, summer time included.
  const expectedLine = localLine(ours, c.zone);
  if (line !== expectedLine) failures.push(`${label}: local times "${line}", the zone gives "${expectedLine}"`);
});

// The real program's command line, for each place on a day in summer time and one in winter time.
let commandRuns = 0;
const env = { ...process.env };
delete env.DISPLAY;
delete env.WAYLAND_DISPLAY;
delete env.QT_QPA_PLATFORM;
places.forEach(([name, lat, lon, zone], i) => {
  for (const date of ['2026-01-15', '2026-07-15']) {
    const method = Object.keys(methods)[i % 10];
    const run = spawnSync(qorvelProgram, ['--prayer-times', '--date', date, '--lat', String(lat), '--lon', String(lon),
                                          '--tz', zone, '--method', method], { encoding: 'utf8', env });
    ++commandRuns;
    const label = `Qorvel --prayer-times ${name} ${date} ${method}`;
    if (run.status !== 0 || !/^(\d\d:\d\d ){5}\d\d:\d\d\n$/.test(run.stdout)) {
      failures.push(`${label}: exit ${run.status}, "${run.stdout}" ${run.stderr}`);
      continue;
    }
    const c = { date, lat, lon, zone, method, asr: 'standard', rule: 'middle' };
    const judges = references(c, adhanCivilDay(date, zone, lat, lon, method, 'standard', 'middle', true),
                              expectedTimes({ ...c, ramadan: inRamadan(date) }), {});
    const clock = new Intl.DateTimeFormat('en-GB', { timeZone: zone, hour: '2-digit', minute: '2-digit',
                                                     second: '2-digit', hourCycle: 'h23' });
    const minutesOfDay = (text) => Number(text.slice(0, 2)) * 60 + Number(text.slice(3, 5)) + Number(text.slice(6) || 0) / 60;
    run.stdout.trim().split(' ').forEach((hhmm, k) => {
      const expected = clock.format(new Date(judges[k].time));
      const diff = Math.abs(minutesOfDay(hhmm) - minutesOfDay(expected));
      if (Math.min(diff, 1440 - diff) > 1) failures.push(`${label}: ${names[k]} ${hhmm}, ${judges[k].by} ${expected}`);
    });
  }
});

console.log(`adhan ${adhanVersion}: ${cases.length} cases (${places.length} places x ${dates.length} dates x ${variants.length} method variants)`);
console.log(`compared ${compared + comparedPolar}, of them polar (sun of the nearest day) ${comparedPolar}, excluded (adhan undefined) ${excluded}`);
console.log(`times judged by the sun, adhan being over half a minute from it: ${Object.entries(rejudged).map(([r, n]) => `${r} ${n}`).join(', ') || 'none'}`);
console.log(`times differing from adhan by a minute: ${oneMinute}`);
for (const c of oneMinuteCases) console.log(`  ${c}`);
console.log(`largest difference from adhan per method (minutes): ${Object.entries(largest).map(([m, v]) => `${m} ${v}`).join(', ')}`);
console.log(`command line runs: ${commandRuns}`);
if (failures.length) {
  console.log(`${failures.length} failures:`);
  for (const f of failures.slice(0, Number(process.env.SHOW ?? 60))) console.log(`  ${f}`);
  process.exit(1);
}
console.log('all within one minute');
