// The peer comparison's report: reads both sides' JSON lines from the work folder, checks the
// answers, prints one row per item and writes the rows as JSON.
//   node report.mjs <work> <rounds> <out.json> [--enforce-targets]
// Exits 1 when an answer differs (after printing the first differing cells), 3 with
// --enforce-targets when a ratio misses its target.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import { join } from 'node:path';

const [work, roundsText, outPath, ...flags] = process.argv.slice(2);
const rounds = Number(roundsText);
const enforce = flags.includes('--enforce-targets');
// The five first queries keep their own targets; every other query has 1.0.
const targets = { a: 2.0, b: 2.0, c: 0.5, d: 1.0, e: 0.5, create: 3.0, size: 1.2 };
const targetOf = (item) => targets[item] ?? 1.0;

const lines = (file) => readFileSync(join(work, file), 'utf8').split('\n').filter(Boolean).map((l) => JSON.parse(l));
const byItem = (rows) => Object.fromEntries(rows.map((r) => [r.item, r]));
const median = (xs) => {
  const s = [...xs].sort((x, y) => x - y);
  const h = s.length >> 1;
  return s.length % 2 ? s[h] : (s[h - 1] + s[h]) / 2;
};

const ours = [];
const duck = [];
for (let r = 1; r <= rounds; ++r) {
  ours.push(byItem(lines(`ours-run-${r}.jsonl`)));
  duck.push(byItem(lines(`duckdb-run-${r}.jsonl`)));
}
const oursCreate = lines('ours-create.json')[0];
const duckCreate = lines('duckdb-create.json')[0];

// Keys as numbers where they are numbers ("01" and 1 are the same province).
const keyOf = (parts) => parts.map((p) => (p !== null && p !== '' && !Number.isNaN(Number(p)) ? Number(p) : p)).join('|');
const table = (rows, keyLength, column) => new Map(rows.map((r) => [keyOf(r.slice(0, keyLength)), Number(r[column])]));

// The report's own quantile classes, from DuckDB's ascending (value, count) distribution: class
// j ends at the truncated boundary where the cumulative count reaches n*j/q (interpolated within
// the value reaching it), the last at the largest value at least; each class takes the values not
// yet given up to its end.
function quantileRows(distribution, q) {
  const values = distribution.map(([x, n]) => [Number(x), Number(n)]);
  const n = values.reduce((t, [, f]) => t + f, 0);
  const cumulative = [];
  let running = 0;
  for (const [, f] of values) cumulative.push(running += f);
  const rows = [];
  let next = 0;
  let casesAcum = 0;
  let sumAcum = 0;
  for (let j = 1; j <= q; ++j) {
    const target = n * j / q;
    let i = 0;
    while (i + 1 < values.length && cumulative[i] < Math.trunc(target)) ++i;
    const before = i > 0 ? values[i - 1][0] : values[0][0] - 1;
    const real = before + (target - (i > 0 ? cumulative[i - 1] : 0)) / values[i][1];
    let maximum = Math.trunc(real);
    if (j === q && maximum < values[values.length - 1][0]) maximum = values[values.length - 1][0];
    const minimum = next < values.length ? values[next][0] : null;
    let cases = 0;
    let sum = 0;
    for (; next < values.length && values[next][0] <= maximum; ++next) {
      cases += values[next][1];
      sum += values[next][0] * values[next][1];
    }
    casesAcum += cases;
    sumAcum += sum;
    const row = { expected: j * (n / q), cases, case_acum: casesAcum, sum, sum_acum: sumAcum, percent: cases / n * 100,
                  minimum, maximum, real };
    for (const [name, value] of Object.entries(row)) if (value !== null) rows.push([j, name, value]);
  }
  return rows;
}

const statNames = ['Count', 'Sum', 'Minimum', 'Maximum', 'Range', 'Mean', 'Median', 'Mode', 'Variance',
                   'Standard deviation', 'Variation coefficient', 'Standard error'];

// Per item: [name, our cells' rows, key length, DuckDB's rows, value column, relative tolerance].
// Sums and averages of reals allow 1e-12 (another order of addition); the Gini coefficient, a
// difference of running sums over some 900,000 values, 1e-9.
function checks(item, ours, duck) {
  const exact = (name, keys, statement = 0) => [name, ours[name], keys, duck[statement], keys, 0];
  const close = (name, keys, statement, column, tolerance = 1e-12) => [name, ours[name], keys, duck[statement], column, tolerance];
  const municipality = (name) => ours[name].map(([p, m, v]) => [`${p}${m}`, v]);
  switch (item) {
    case 'a': case 'b': case 'e': case 'f1': case 'f2': case 'f3': case 'g1': case 'k1': case 'k3': case 'l3': case 'l4':
    case 'n1': case 'o1':
      return [exact(item, ours[item][0].length - 1)];
    case 'c': return [['c', ours.c.map(([g, p, v]) => [p, g, v]), 2, duck[0], 2, 0]];
    case 'd': return [close('d_avg', 1, 0, 1), close('d_median', 1, 0, 2)];
    case 'g2': case 'i1': case 'i2': case 'i3': case 'l2': case 'n2': return [close(item, 1, 0, 1)];
    case 'h1': return ['avg', 'sum', 'min', 'max'].map((m, k) => close(`h1_${m}`, 1, 0, k + 1));
    case 'h2': return ['avg', 'sum', 'min', 'max'].map((m, k) => [`h2_${m}`, municipality(`h2_${m}`), 1, duck[0], k + 1, 1e-12]);
    case 'o2': return [['o2', municipality('o2'), 1, duck[0], 1, 1e-12]];
    case 'o3': return ['avg', 'median'].map((m, k) => [`o3_${m}`, municipality(`o3_${m}`), 1, duck[0], k + 1, 1e-12]);
    case 'j1': return [['j1', ours.j1, 2, quantileRows(duck[0], 10), 2, 1e-12]];
    case 'j2': return [['j2', ours.j2, 2, statNames.map((name, k) => [name, 'value', duck[0][0][k]]), 2, 1e-12]];
    case 'j3': return [['j3', ours.j3, 2, [['Count and Gini', 'count', duck[0][0][0]], ['Count and Gini', 'value', duck[0][0][1]]], 2, 1e-9]];
    case 'k2': return [exact('k2_freq', 2), close('k2_avg', 1, 1, 1)];
    case 'l1': return [close('l1_avg', 1, 0, 1), exact('l1_freq', 2, 1)];
    // Area list columns are named <variable>_<column>_<category>.
    case 'm1': return [['m1', ours.m1.map(([code, field, v]) => [code, field.replace(/^(\w+?)_\d+_/, '$1|'), v]), 2, duck[0].flatMap(([code, sex, n, income]) => {
      const at = sex === null ? '$tot$' : sex;
      return [[code, `sex|${at}`, n], [code, `income|${at}`, income]];
    }), 2, 1e-12]];
    default: return null;
  }
}

function differences(name, mine, theirs, tolerance) {
  const out = [];
  for (const key of new Set([...mine.keys(), ...theirs.keys()])) {
    const x = mine.get(key);
    const y = theirs.get(key);
    const same = x !== undefined && y !== undefined &&
      (tolerance === 0 ? x === y : Math.abs(x - y) <= tolerance * Math.max(Math.abs(x), Math.abs(y)));
    if (!same) out.push(`${name}[${key}]: ours ${x}, duckdb ${y}`);
  }
  return out;
}

// (e) is fixed by the shape: households per size in blocks of 1,2,2,3,3,4,4,5,6,10.
function expectedSizes(households) {
  const pattern = [1, 2, 2, 3, 3, 4, 4, 5, 6, 10];
  const counts = new Map();
  for (let i = 0; i < pattern.length; ++i) {
    const n = Math.floor(households / 10) + (i < households % 10 ? 1 : 0);
    counts.set(String(pattern[i]), (counts.get(String(pattern[i])) ?? 0) + n);
  }
  return counts;
}

const rows = [];
let different = false;
let missed = false;
const fmt = (x) => (x === null ? '-' : x >= 100 ? x.toFixed(0) : x.toFixed(2));
const optional = (file) => { try { return byItem(lines(file)); } catch { return {}; } };
const paths = optional('paths.jsonl');
const duckPeaks = optional('duckdb-peak.jsonl');
const consoleRuns = optional('vxapp.jsonl');
const items = Object.keys(ours[0]);
for (const item of items) {
  const o = median(ours.map((round) => median(round[item].ms)));
  const d = median(duck.map((round) => median(round[item].ms)));
  const problems = [];
  const list = checks(item, ours[rounds - 1][item].cells, duck[rounds - 1][item].rows);
  if (list === null) problems.push(`${item}: no check written`);
  for (const [name, mine, keys, theirs, column, tolerance] of list ?? []) {
    problems.push(...differences(name, table(mine, keys, keys), table(theirs, keys, column), tolerance));
  }
  if (item === 'e' && oursCreate.PERSON === 10_000_000) {
    problems.push(...differences('e (shape)', table(ours[rounds - 1].e.cells.e, 1, 1), expectedSizes(2_500_000), 0));
  }
  const path = paths[item];
  if (path && !path.agree) problems.push(`${item}: the batch path and the record-by-record run differ`);
  rows.push({ item, duckdb: d, ours: o, ratio: o / d, target: targetOf(item), answers: problems.length ? 'DIFFERENT' : 'same',
              path: path ? (path.ranged > 0 ? `ranges ${path.ranged}` : path.batched > 0 ? `batch ${path.batched}` : 'records') : '-',
              bothWays: path ? (path.agree ? 'agree' : 'DIFFER') : '-',
              oursPeakMB: path ? path.peakKiB / 1024 : null, duckdbPeakMB: duckPeaks[item] ? duckPeaks[item].peakKiB / 1024 : null,
              processMs: consoleRuns[item] ? consoleRuns[item].ms : null,
              overheadMs: consoleRuns[item] ? consoleRuns[item].overheadMs : null });
  if (problems.length) {
    different = true;
    console.error(`${item}: answers differ\n  ${problems.slice(0, 10).join('\n  ')}`);
  }
}

// Creation and size: the persons and households must agree too.
const createSame = oursCreate.PERSON === duckCreate.tables.persons && oursCreate.HOUSEHOLD === duckCreate.tables.households;
if (!createSame) {
  different = true;
  console.error(`create: ours ${oursCreate.PERSON} persons / ${oursCreate.HOUSEHOLD} households, duckdb ${
    duckCreate.tables.persons} / ${duckCreate.tables.households}`);
}
rows.push({ item: 'create', duckdb: duckCreate.ms, ours: oursCreate.ms, ratio: oursCreate.ms / duckCreate.ms,
            target: targets.create, answers: createSame ? 'same' : 'DIFFERENT' });
const database = work;
let ourBytes = 0;
for (const file of readdirSync(database)) {
  if (/\.(vbfx|vxdb)$/.test(file)) ourBytes += statSync(join(database, file)).size;
}
rows.push({ item: 'size', duckdb: duckCreate.bytes, ours: ourBytes, ratio: ourBytes / duckCreate.bytes,
            target: targets.size, answers: createSame ? 'same' : 'DIFFERENT' });
for (const row of rows) missed ||= row.ratio > row.target;

let commit = '';
try {
  commit = execFileSync('git', ['rev-parse', '--short', 'HEAD'], { encoding: 'utf8' }).trim();
} catch { /* not a clone */ }
const settings = duck[0].settings;
const header = {
  persons: oursCreate.PERSON, rounds, runs: ours[0].a.ms.length, duckdb: settings.version, duckdbThreads: settings.threads,
  oursThreads: Math.max(1, Number(process.env.BENCH_THREADS) || 1), commit, load: loadavg().map((x) => Number(x.toFixed(2))),
};
console.log(`persons ${header.persons}, rounds ${rounds} x ${header.runs} runs, DuckDB ${header.duckdb} threads ${
  header.duckdbThreads}, ours threads ${header.oursThreads}, commit ${commit}, load ${header.load.join(' ')}`);
const heads = ['item', 'duckdb', 'ours', 'ratio', 'target', 'answers', 'path', 'both ways', 'peak ours', 'peak duckdb', 'overhead'];
const widths = [8, 10, 10, 8, 8, 11, 16, 11, 11, 13, 10];
const line = (cells) => console.log(cells.map((x, k) => String(x).padStart(widths[k])).join(''));
line(heads);
const mb = (x) => (x === null || x === undefined ? '-' : `${x.toFixed(0)}MB`);
for (const row of rows) {
  const size = row.item === 'size';
  line([row.item, `${fmt(size ? row.duckdb / 1e6 : row.duckdb)}${size ? 'MB' : ''}`,
        `${fmt(size ? row.ours / 1e6 : row.ours)}${size ? 'MB' : ''}`, row.ratio.toFixed(2), row.target.toFixed(1),
        row.answers, row.path ?? '', row.bothWays ?? '', mb(row.oursPeakMB), mb(row.duckdbPeakMB),
        row.overheadMs === null || row.overheadMs === undefined ? '' : `${row.overheadMs.toFixed(0)}ms`]);
}
console.log('path: records tallied in ranges on the worker threads, else records the batch path ran, else record by record; both ways: batch path on and off agree;');
console.log('peak: resident memory of a process that opens the data and runs the query once (DuckDB inside node);');
console.log('overhead: `vxapp process` wall time less the compile and run times it reports itself (start, engine start, dictionary open, printing, exit), median of five.');
writeFileSync(outPath, `${JSON.stringify({ ...header, rows }, null, 2)}\n`);
process.exit(different ? 1 : enforce && missed ? 3 : 0);
