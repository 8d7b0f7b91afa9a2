// Prints the month lengths of the Umm al-Qura calendar as the C++ table in src/hijri/umm_al_qura_table.cpp.
//
// For 1356-1500 AH, two independent sources, neither of them the package the reference test compares with:
// - the npm package hijri-converter 1.1.1 (MIT), whose list of month starts (modified Julian days) covers
//   1356-1500 AH: the base;
// - the Hijrah-umalqura table of the Java runtime (Debian: openjdk-17-jre-headless), the same as ICU's, which
//   follows the published calendar for 1420-1449 AH: those years are taken from it (it mends 1427 and 1446).
// One month is set by hand where the published calendar differs from both: Ramadan 1485 has 29 days.
// For 1343-1355 AH (from 1 August 1924) the only source at hand is the npm package @tabby_ai/hijri-converter,
// the one the reference test compares with; for those years the test can only check the copy, so it also
// checks every month's first day against the new moons computed on their own (tests/hijri/reference).
//
// Usage (in a scratch folder):
//   npm pack hijri-converter@1.1.1 && tar xzf hijri-converter-1.1.1.tgz
//   J=/usr/lib/jvm/java-17-openjdk-amd64; $J/bin/jimage extract --include 'regex:.*hijrah-config.*' --dir jdk \
//     $J/lib/modules
//   npm pack @tabby_ai/hijri-converter@1.0.5 && mkdir tabby && tar xzf tabby_ai-hijri-converter-1.0.5.tgz -C tabby
//   node month_table.mjs package/index.js jdk/java.base/java/time/chrono/hijrah-config-*.properties \
//     tabby/package/dist/index.js
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const [converterPath, javaTablePath, earlyPath] = process.argv.slice(2);
const converter = createRequire(import.meta.url)(resolve(converterPath));
const early = createRequire(import.meta.url)(resolve(earlyPath));

const firstYear = 1343;
const converterFirstYear = 1356;
const lastYear = 1500;
const dayNumber = ({ gy, gm, gd }) => Date.UTC(gy, gm - 1, gd) / 86400000;
const earlyStart = (year, month) => {
  const g = early.hijriToGregorian({ year, month, day: 1 });
  return dayNumber({ gy: g.year, gm: g.month, gd: g.day });
};
const monthStart = (year, month) => {
  if (year < converterFirstYear) return earlyStart(year, month);
  if (year > lastYear) return dayNumber(converter.toGregorian(lastYear, 12, 1)) + 30;
  return dayNumber(converter.toGregorian(year, month, 1));
};
// Where the two lists meet, both must put 1 Muharram 1356 on the same day.
if (earlyStart(converterFirstYear, 1) !== monthStart(converterFirstYear, 1)) throw new Error('the sources disagree on 1356');

const lengths = {};
for (let year = firstYear; year <= lastYear; ++year) {
  lengths[year] = [];
  for (let month = 1; month <= 12; ++month) {
    const next = month === 12 ? monthStart(year + 1, 1) : monthStart(year, month + 1);
    lengths[year].push(next - monthStart(year, month));
  }
}
// The last month of the list has no successor in it: 1500 ends on 16 November 2077.
lengths[lastYear][11] = Date.UTC(2077, 10, 17) / 86400000 - monthStart(lastYear, 12);

for (const line of readFileSync(javaTablePath, 'utf8').split('\n')) {
  const match = line.match(/^(\d{4})=(.*)$/);
  if (match && +match[1] >= 1420 && +match[1] <= 1449)
    lengths[+match[1]] = match[2].trim().split(/\s+/).map(Number);
}
// Shawwal 1485 begins a day earlier; Dhu al-Qadah still begins where the sources begin it.
lengths[1485][8] -= 1;
lengths[1485][9] += 1;

const start = new Date(monthStart(firstYear, 1) * 86400000).toISOString().slice(0, 10);
const bits = [];
const odd = [];
for (let year = firstYear; year <= lastYear; ++year) {
  const days = lengths[year];
  days.forEach((d, i) => {
    if (d !== 29 && d !== 30) odd.push(`{${year}, ${i + 1}, ${d}}`);
  });
  bits.push('0x' + days.reduce((value, d, i) => value | ((d >= 30 ? 1 : 0) << i), 0).toString(16).padStart(3, '0'));
}
console.log(`// ${firstYear}-01-01 AH = ${start}`);
for (let i = 0; i < bits.length; i += 10) console.log('    ' + bits.slice(i, i + 10).join(', ') + ',');
console.log('// months of neither 29 nor 30 days: ' + odd.join(', '));
