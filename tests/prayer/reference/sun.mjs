// The sun itself, for judging prayer times: its altitude at any instant (the NOAA solar calculator's formulas, which
// reach the hour angle through the equation of time rather than sidereal time), its culminations, and the instants
// it stands at an altitude, found by bisection on that altitude. On top of that, the times of a day by the methods'
// published rules, so that a time can be judged by the sun where a reference library shares a fault.
// Instants are milliseconds since the epoch (UTC).

const rad = Math.PI / 180;
const deg = 180 / Math.PI;
const dayMs = 86400000;

// Declination and hour angle (degrees) of the sun at an instant, seen from a longitude (east positive).
export function sunAt(ms, longitude) {
  const jd = ms / dayMs + 2440587.5;
  const T = (jd - 2451545) / 36525;
  const L0 = (((280.46646 + T * (36000.76983 + T * 0.0003032)) % 360) + 360) % 360;
  const M = 357.52911 + T * (35999.05029 - 0.0001537 * T);
  const e = 0.016708634 - T * (0.000042037 + 0.0000001267 * T);
  const C = Math.sin(M * rad) * (1.914602 - T * (0.004817 + 0.000014 * T)) +
            Math.sin(2 * M * rad) * (0.019993 - 0.000101 * T) + Math.sin(3 * M * rad) * 0.000289;
  const omega = 125.04 - 1934.136 * T;
  const lambda = L0 + C - 0.00569 - 0.00478 * Math.sin(omega * rad);
  const obliquity = 23 + (26 + (21.448 - T * (46.815 + T * (0.00059 - T * 0.001813))) / 60) / 60 +
                    0.00256 * Math.cos(omega * rad);
  const declination = Math.asin(Math.sin(obliquity * rad) * Math.sin(lambda * rad)) * deg;
  const y = Math.tan((obliquity / 2) * rad) ** 2;
  const equationOfTime = 4 * deg * (y * Math.sin(2 * L0 * rad) - 2 * e * Math.sin(M * rad) +
                                    4 * e * y * Math.sin(M * rad) * Math.cos(2 * L0 * rad) -
                                    0.5 * y * y * Math.sin(4 * L0 * rad) - 1.25 * e * e * Math.sin(2 * M * rad));
  const minutesOfDay = (((ms % dayMs) + dayMs) % dayMs) / 60000;
  const trueSolarMinutes = minutesOfDay + equationOfTime + 4 * longitude;
  const hourAngle = ((((trueSolarMinutes / 4 - 180) % 360) + 540) % 360) - 180; // [-180, 180)
  return { declination, hourAngle };
}

// The altitude of the sun's centre, in degrees, without refraction.
export function altitude(ms, latitude, longitude) {
  const { declination, hourAngle } = sunAt(ms, longitude);
  const phi = latitude * rad;
  const delta = declination * rad;
  return Math.asin(Math.sin(phi) * Math.sin(delta) + Math.cos(phi) * Math.cos(delta) * Math.cos(hourAngle * rad)) * deg;
}

// The instant nearest `ms` at which the hour angle is `angle` (0: the transit, 180: the lower culmination).
export function culmination(ms, longitude, angle) {
  let t = ms;
  for (let i = 0; i < 20; ++i) {
    const off = ((((sunAt(t, longitude).hourAngle - angle) % 360) + 540) % 360) - 180;
    const step = (off / 360) * dayMs;
    t -= step;
    if (Math.abs(step) < 1) break;
  }
  return t;
}

// The instant in [from, to] at which the altitude is `target`, by bisection; NaN when the altitude at both ends lies
// on one side (the sun does not reach it between a culmination and the next).
export function crossing(from, to, target, latitude, longitude) {
  const f = (t) => altitude(t, latitude, longitude) - target;
  let a = from, b = to;
  const fa = f(a), fb = f(b);
  if (fa === 0) return a;
  if (fb === 0) return b;
  if (fa > 0 === fb > 0) return NaN;
  while (b - a > 10) {
    const m = (a + b) / 2;
    if (f(m) > 0 === fa > 0) a = m;
    else b = m;
  }
  return (a + b) / 2;
}

// Hours the zone's clock is ahead of UTC at an instant.
const offsetFormats = new Map();
export function zoneOffsetMs(zone, ms) {
  if (!offsetFormats.has(zone))
    offsetFormats.set(zone, new Intl.DateTimeFormat('en-US', { timeZone: zone, timeZoneName: 'longOffset' }));
  const name = offsetFormats.get(zone).formatToParts(new Date(ms)).find((p) => p.type === 'timeZoneName').value;
  const m = /GMT(?:([+-])(\d\d):(\d\d))?/.exec(name);
  if (!m[1]) return 0;
  return (m[1] === '-' ? -1 : 1) * (Number(m[2]) * 3600000 + Number(m[3]) * 60000);
}

// Noon of a civil date ("YYYY-MM-DD") on the zone's clock, with the offset that holds then.
export function civilNoon(date, zone) {
  const [y, m, d] = date.split('-').map(Number);
  const utcNoon = Date.UTC(y, m - 1, d, 12);
  const first = zoneOffsetMs(zone, utcNoon);
  return utcNoon - zoneOffsetMs(zone, utcNoon - first);
}

export function addDays(date, days) {
  const [y, m, d] = date.split('-').map(Number);
  return new Date(Date.UTC(y, m - 1, d + days)).toISOString().slice(0, 10);
}

const sunriseAltitude = -50 / 60;

// The sun's day around a transit: the transit, the lower culminations either side, and the altitudes there.
function solarDay(nearTransit, latitude, longitude) {
  const transit = culmination(nearTransit, longitude, 0);
  const before = culmination(transit - dayMs / 2, longitude, 180);
  const after = culmination(transit + dayMs / 2, longitude, 180);
  const at = (t) => altitude(t, latitude, longitude);
  return { transit, before, after, noon: at(transit), lowBefore: at(before), lowAfter: at(after),
           rising: (h) => crossing(before, transit, h, latitude, longitude),
           setting: (h) => crossing(transit, after, h, latitude, longitude) };
}

// The methods' angles, intervals and published minute adjustments (Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha).
export const methods = {
  mwl: { fajr: 18, isha: 17, adjust: [0, 0, 1, 0, 0, 0] },
  'umm-al-qura': { fajr: 18.5, ishaMinutes: 90, ishaMinutesInRamadan: 120, adjust: [0, 0, 0, 0, 0, 0] },
  egyptian: { fajr: 19.5, isha: 17.5, adjust: [0, 0, 1, 0, 0, 0] },
  karachi: { fajr: 18, isha: 18, adjust: [0, 0, 1, 0, 0, 0] },
  isna: { fajr: 15, isha: 15, adjust: [0, 0, 1, 0, 0, 0] },
  dubai: { fajr: 18.2, isha: 18.2, adjust: [0, -3, 3, 3, 3, 0] },
  kuwait: { fajr: 18, isha: 17.5, adjust: [0, 0, 0, 0, 0, 0] },
  qatar: { fajr: 18, ishaMinutes: 90, adjust: [0, 0, 0, 0, 0, 0] },
  singapore: { fajr: 20, isha: 18, adjust: [0, 0, 1, 0, 0, 0], roundUp: true },
  turkey: { fajr: 18, isha: 17, adjust: [0, -7, 5, 4, 7, 0] },
};

function portion(rule, angle) {
  return rule === 'seventh' ? 1 / 7 : rule === 'twilight' ? angle / 60 : 1 / 2;
}

// The days around a civil date's transit, numbered from it (0 the date's own), each computed when first asked for.
function solarDays(date, lat, lon, zone) {
  const transit = culmination(civilNoon(date, zone), lon, 0);
  const cache = new Map();
  const get = (k) => {
    if (!cache.has(k)) cache.set(k, solarDay(transit + k * dayMs, lat, lon));
    return cache.get(k);
  };
  const rises = (k) => get(k).lowBefore < sunriseAltitude && get(k).noon > sunriseAltitude;
  const sets = (k) => get(k).lowAfter < sunriseAltitude && get(k).noon > sunriseAltitude;
  // The sun rises and sets that day and one of its nights ends: the day can stand for itself.
  const whole = (k) => rises(k) && sets(k) && (sets(k - 1) || rises(k + 1));
  return { get, rises, sets, whole };
}

// The sun's six instants of a civil date in a zone by a method's rules, before its minute adjustments and rounding
// (`ramadan` true for a date in Ramadan): [Fajr, sunrise, Dhuhr, Asr, Maghrib, Isha], with what they stand on:
// `fromNearestDay` where the sun does not both rise and set on the date (the nearest day that does, forward first,
// gives the times, kept at their distance from its transit around the date's own transit), and whether Fajr and
// Isha are the sun's own (`fajrReached`, `ishaReached`) or the high-latitude rule's. Null at the very poles.
export function sunTimes({ date, lat, lon, zone, method, asr = 'standard', rule = 'middle', ramadan = false }) {
  const m = methods[method];
  const days = solarDays(date, lat, lon, zone);
  let k = days.whole(0) ? 0 : null;
  for (let step = 1; k === null && step <= 184; ++step) {
    if (days.whole(step)) k = step;
    else if (days.whole(-step)) k = -step;
  }
  if (k === null) return null;
  const day = days.get(k);
  const shift = days.get(0).transit - day.transit;
  const sunrise = day.rising(sunriseAltitude);
  const sunset = day.setting(sunriseAltitude);
  // A night with no end on one side (polar night or day beside the day) is measured by the other.
  let nightBefore = days.sets(k - 1) ? sunrise - days.get(k - 1).setting(sunriseAltitude) : NaN;
  let nightAfter = days.rises(k + 1) ? days.get(k + 1).rising(sunriseAltitude) - sunset : NaN;
  if (Number.isNaN(nightBefore)) nightBefore = nightAfter;
  if (Number.isNaN(nightAfter)) nightAfter = nightBefore;

  const fajrBySun = day.rising(-m.fajr);
  const earliestFajr = sunrise - portion(rule, m.fajr) * nightBefore;
  const fajrReached = !Number.isNaN(fajrBySun) && fajrBySun >= earliestFajr;
  const fajr = fajrReached ? fajrBySun : earliestFajr;

  let isha, ishaReached;
  if (m.ishaMinutes) {
    isha = sunset + ((ramadan && m.ishaMinutesInRamadan) || m.ishaMinutes) * 60000;
    ishaReached = true;
  } else {
    const ishaBySun = day.setting(-m.isha);
    const latestIsha = sunset + portion(rule, m.isha) * nightAfter;
    ishaReached = !Number.isNaN(ishaBySun) && ishaBySun <= latestIsha;
    isha = ishaReached ? ishaBySun : latestIsha;
  }

  // Asr: the shadow is its noon length plus once (twice, Hanafi) the height, the noon shadow from the transit's sun;
  // where the sun's centre stays below the horizon at noon, halfway between noon and sunset.
  const noonZenith = 90 - day.noon;
  const asrAltitude = Math.atan(1 / ((asr === 'hanafi' ? 2 : 1) + Math.tan(noonZenith * rad))) * deg;
  const asrBySun = day.noon > 0 ? day.setting(asrAltitude) : NaN;
  const asrTime = Number.isNaN(asrBySun) ? (day.transit + sunset) / 2 : asrBySun;
  const times = [fajr, sunrise, day.transit, asrTime, sunset, isha].map((t) => t + shift);
  return { times, fromNearestDay: k !== 0, fajrReached, ishaReached, asrBySun: !Number.isNaN(asrBySun) };
}

// The six instants a method publishes for a date, unrounded: the sun's times with the method's minute adjustments,
// the order of the day kept, and Isha no later than the next day's Fajr (but after Maghrib).
export function expectedTimes(c) {
  const sun = sunTimes(c);
  if (!sun) return null;
  const adjust = methods[c.method].adjust;
  const t = sun.times.map((x, i) => x + adjust[i] * 60000);
  t[0] = Math.min(t[0], t[1]);
  t[3] = Math.min(Math.max(t[3], t[2]), Math.max(t[2], t[4]));
  t[5] = Math.max(t[5], t[4]);
  const next = sunTimes({ ...c, date: addDays(c.date, 1), ramadan: false });
  if (next) {
    const nextFajr = Math.min(next.times[0] + adjust[0] * 60000, next.times[1] + adjust[1] * 60000);
    t[5] = Math.max(Math.min(t[5], nextFajr), t[4]);
  }
  return { ...sun, times: t, raw: sun.times };
}

// The whole minute a method publishes for an instant (adjustments already added): rounded as the method rounds.
export function rounded(t, method) {
  const m = methods[method];
  const whole = Math.floor(t / 1000) * 1000;
  const into = ((whole % 60000) + 60000) % 60000;
  return whole - into + (m.roundUp || into >= 30000 ? 60000 : 0);
}
