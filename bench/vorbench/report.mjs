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
const targets = { a: 2.0, b: 2.0, c: 0.5, d: 1.0, e: 0.5, create: 3.0, size: 1.2 };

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

// Our cells and the peer's rows as key -> value maps, per checked table.
function answers(item, oursCells, duckRows) {
  switch (item) {
    case 'a': return [['a', table(oursCells.a, 1, 1), table(duckRows, 1, 1), 0]];
    case 'b': return [['b', table(oursCells.b, 2, 2), table(duckRows, 2, 2), 0]];
    case 'c': return [['c', table(oursCells.c.map(([g, p, v]) => [p, g, v]), 2, 2), table(duckRows, 2, 2), 0]];
    case 'd': return [['d_avg', table(oursCells.d_avg, 1, 1), table(duckRows, 1, 1), 1e-12],
                      ['d_median', table(oursCells.d_median, 1, 1), table(duckRows, 1, 2), 1e-12]];
    case 'e': return [['e', table(oursCells.e, 1, 1), table(duckRows, 1, 1), 0]];
    default: return [];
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
for (const item of ['a', 'b', 'c', 'd', 'e']) {
  const o = median(ours.map((round) => median(round[item].ms)));
  const d = median(duck.map((round) => median(round[item].ms)));
  const problems = [];
  for (const [name, mine, theirs, tolerance] of answers(item, ours[rounds - 1][item].cells, duck[rounds - 1][item].rows)) {
    problems.push(...differences(name, mine, theirs, tolerance));
  }
  if (item === 'e' && oursCreate.PERSON === 10_000_000) {
    problems.push(...differences('e (shape)', table(ours[rounds - 1].e.cells.e, 1, 1), expectedSizes(2_500_000), 0));
  }
  rows.push({ item, duckdb: d, ours: o, ratio: o / d, target: targets[item], answers: problems.length ? 'DIFFERENT' : 'same' });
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
  oursThreads: 1, commit, load: loadavg().map((x) => Number(x.toFixed(2))),
};
console.log(`persons ${header.persons}, rounds ${rounds} x ${header.runs} runs, DuckDB ${header.duckdb} threads ${
  header.duckdbThreads}, ours threads 1, commit ${commit}, load ${header.load.join(' ')}`);
console.log(['item', 'duckdb', 'ours', 'ratio', 'target', 'answers'].map((h) => h.padStart(10)).join(''));
for (const row of rows) {
  const unit = row.item === 'size' ? 'B' : 'ms';
  console.log([row.item, `${fmt(row.item === 'size' ? row.duckdb / 1e6 : row.duckdb)}${unit === 'B' ? 'MB' : ''}`,
               `${fmt(row.item === 'size' ? row.ours / 1e6 : row.ours)}${unit === 'B' ? 'MB' : ''}`,
               row.ratio.toFixed(2), row.target.toFixed(1), row.answers].map((x) => String(x).padStart(10)).join(''));
}
writeFileSync(outPath, `${JSON.stringify({ ...header, rows }, null, 2)}\n`);
process.exit(different ? 1 : enforce && missed ? 3 : 0);
