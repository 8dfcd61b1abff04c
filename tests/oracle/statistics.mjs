// The engine's tables against PSPP on the same persons. Each case of CASES runs unweighted,
// weighted (household FACTOR) and tallied (FACTOR × ROOMS) as a program through vxapp process
// over the CSV build; the engine's values are read from the JSON files the programs SAVE, and its
// margins and not-applicable and missing rows from the raw CSV form of a twin table. PSPP
// computes the same cells with AGGREGATE and SAVE TRANSLATE (full precision, never its printed
// tables); the driver derives medians from PSPP's per-value weighted counts by the engine's one
// median rule. Automatic weighting runs the weighted case over the build whose household entity
// names FACTOR as its weight. DuckDB computes a share of the cases too, over our own files.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Checks, openDuckDB, rebuildPersons, sourceDir, work } from './oracle_lib.mjs';
import { DIVERGENCES } from './divergences.mjs';
import { medianOf, readCsv } from './pspp_rows.mjs';

// The declared not-applicable and missing codes: the engine leaves these records out of a
// dimension's cells and of an operation; PSPP keeps them as groups of their own.
const MISSING = { EDUCATION: [8, 9], INCOME: [-1, -2], FACTOR: [-1, -2] };
const TYPES = { PROV: 'text', MUNI: 'text', NAME: 'text', INCOME: 'real', FACTOR: 'real', MAGE: 'real' };

// A selection of two provinces and one municipality of a third, by compound code.
const SELECTION = { label: 'Some areas', selections: [{ entity: 'PROVINCE', codes: ['03', '07'] },
                                                     { entity: 'MUNICIPALITY', codes: ['10002'] }] };

// name, method, operand (operations), dimensions, level of the counted records, and the
// conditions: a RUNDEF universe, a table FILTER, the selection file; each has its SELECT IF.
const CASES = [
  { name: 'freq_integer', method: 'FREQUENCY', dims: ['PERSON.EDUCATION'] },
  { name: 'freq_real', method: 'FREQUENCY', dims: ['PERSON.INCOME'] },
  { name: 'freq_text', method: 'FREQUENCY', dims: ['PERSON.NAME'] },
  { name: 'freq_boolean', method: 'FREQUENCY', dims: ['PERSON.LITERATE'] },
  { name: 'freq_two', method: 'FREQUENCY', dims: ['PROVINCE.PROV', 'PERSON.SEX'] },
  { name: 'freq_three', method: 'FREQUENCY', dims: ['PROVINCE.PROV', 'PERSON.SEX', 'PERSON.EDUCATION'] },
  { name: 'freq_municipality', method: 'FREQUENCY', dims: ['MUNICIPALITY.MUNI', 'PERSON.LITERATE'] },
  { name: 'freq_household', method: 'FREQUENCY', dims: ['PROVINCE.PROV', 'HOUSEHOLD.ROOMS'], level: 'household' },
  { name: 'average_one', method: 'AVERAGE', operand: 'PERSON.INCOME', dims: ['PROVINCE.PROV'] },
  { name: 'average_two', method: 'AVERAGE', operand: 'PERSON.AGE', dims: ['PROVINCE.PROV', 'PERSON.SEX'] },
  { name: 'average_household', method: 'AVERAGE', operand: 'HOUSEHOLD.ROOMS', dims: ['PROVINCE.PROV'], level: 'household' },
  { name: 'sum_municipality', method: 'SUM', operand: 'PERSON.INCOME', dims: ['MUNICIPALITY.MUNI'] },
  { name: 'sum_two', method: 'SUM', operand: 'PERSON.AGE', dims: ['PERSON.SEX', 'PERSON.LITERATE'] },
  { name: 'minimum_two', method: 'MINIMUM', operand: 'PERSON.INCOME', dims: ['PROVINCE.PROV', 'PERSON.SEX'] },
  { name: 'maximum_one', method: 'MAXIMUM', operand: 'PERSON.INCOME', dims: ['PERSON.EDUCATION'] },
  { name: 'median_integer', method: 'MEDIAN', operand: 'PERSON.AGE', dims: ['PROVINCE.PROV'] },
  { name: 'median_real', method: 'MEDIAN', operand: 'PERSON.INCOME', dims: ['PERSON.SEX', 'PERSON.LITERATE'] },
  { name: 'with_universe', method: 'FREQUENCY', dims: ['PROVINCE.PROV', 'PERSON.SEX'],
    rundef: 'FILTER PERSON.AGE >= 15', select: 'AGE >= 15' },
  { name: 'with_filter', method: 'AVERAGE', operand: 'PERSON.INCOME', dims: ['PERSON.SEX'],
    filter: 'PERSON.AGE >= 65 AND PERSON.LITERATE = 1', select: 'AGE >= 65 AND LITERATE = 1' },
  { name: 'with_selection', method: 'FREQUENCY', dims: ['MUNICIPALITY.MUNI', 'PERSON.SEX'], selection: true,
    select: "PROV = '03' OR PROV = '07' OR (PROV = '10' AND MUNI = '002')" },
  { name: 'define_persons', method: 'FREQUENCY', dims: ['HOUSEHOLD.NP'], level: 'household' },
  { name: 'define_mean', method: 'AVERAGE', operand: 'HOUSEHOLD.MAGE', dims: ['PROVINCE.PROV'], level: 'household' },
  { name: 'define_recode', method: 'FREQUENCY', dims: ['PERSON.AGEGRP', 'PERSON.SEX'] },
];
const DEFINES = 'DEFINE HOUSEHOLD.NP AS COUNT OF PERSON\n' +
  'DEFINE HOUSEHOLD.MAGE AS AVERAGE PERSON.AGE\n' +
  'DEFINE PERSON.AGEGRP AS RECODE OF PERSON.AGE (0:14 -> 1) (15:64 -> 2) (65:HIGHEST -> 3) ELSE 9\n';
const PSPP_DEFINES = 'RECODE AGE (0 THRU 14=1) (15 THRU 64=2) (65 THRU HI=3) (ELSE=9) INTO AGEGRP.\n' +
  'AGGREGATE OUTFILE=* MODE=ADDVARIABLES /BREAK=PROV MUNI HH /NP=NU /MAGE=MEAN(AGE).\n';

const VARIANTS = [
  { name: 'unweighted', spc: '', weight: '1' },
  { name: 'weighted', spc: ' WEIGHT HOUSEHOLD.FACTOR', weight: 'FACTOR' },
  { name: 'tallied', spc: ' WEIGHT HOUSEHOLD.FACTOR TALLY HOUSEHOLD.ROOMS', weight: 'FACTOR * ROOMS' },
  { name: 'automatic', spc: '', weight: 'FACTOR', database: 'weighted', rundef: 'AUTOWEIGHT', cases: ['freq_two', 'average_one', 'median_integer'] },
];

const bare = (variable) => variable.split('.')[1];
const dir = join(work(), 'statistics');
rmSync(dir, { recursive: true, force: true });
mkdirSync(dir, { recursive: true });
writeFileSync(join(dir, 'selection.json'), JSON.stringify(SELECTION));
const q = (text) => `'${text.replace(/'/g, "''")}'`;
const checks = new Checks();

// --- The engine: one program per variant and run definition.
function runEngine(variant, cases) {
  const groups = new Map();
  for (const c of cases) {
    const rundef = [variant.rundef, c.rundef, c.selection ? `SELECTION "${join(dir, 'selection.json')}"` : '']
      .filter(Boolean).join(' ');
    if (!groups.has(rundef)) groups.set(rundef, []);
    groups.get(rundef).push(c);
  }
  let n = 0;
  for (const [rundef, group] of groups) {
    let program = (rundef ? `RUNDEF r ${rundef}\n` : '') + DEFINES;
    for (const c of group) {
      const what = c.operand ? `${c.operand} BY ${c.dims.join(' BY ')}` : c.dims.join(' BY ');
      const filter = c.filter ? ` FILTER ${c.filter}` : '';
      program += `TABLE ${c.name} ${c.method} OF ${what}${filter}${variant.spc} SAVE "${join(dir, `${c.name}_${variant.name}.json`)}"\n`;
      // The raw form of the same table holds the margins and the not-applicable and missing rows.
      program += `TABLE ${c.name}_raw ${c.method} OF ${what}${filter}${variant.spc} SAVE "${join(dir, `${c.name}_${variant.name}.raw.csv`)}" RAW\n`;
    }
    const file = join(dir, `${variant.name}_${n++}.spc`);
    writeFileSync(file, program);
    const database = join(sourceDir(), `census_${variant.database || 'csv'}.vxdb`);
    try {
      execFileSync(process.env.ORACLE_VXAPP, ['-l', 'en', 'process', '-d', database, '-p', file],
        { cwd: dir, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    } catch (e) {
      throw new Error(`vxapp failed on ${file} (exit ${e.status}):\n${e.stdout}\n${e.stderr}`);
    }
  }
}

// --- PSPP: one syntax file per variant, one AGGREGATE per case.
function runPspp(variant, cases) {
  let syntax = `SET LOCALE='UTF-8'.\nGET FILE=${q(join(sourceDir(), 'persons.sav'))}.\n` + PSPP_DEFINES +
    `COMPUTE W = ${variant.weight}.\n` + (variant.weight === '1' ? '' : 'IF (MISSING(FACTOR)) W = 0.\n') +
    `SAVE OUTFILE=${q(join(dir, 'base.sav'))}.\n`;
  for (const c of cases) {
    const dims = c.dims.map(bare);
    syntax += `GET FILE=${q(join(dir, 'base.sav'))}.\n`;
    if (c.select) syntax += `SELECT IF (${c.select}).\n`;
    if (c.level === 'household') {
      syntax += 'AGGREGATE OUTFILE=* /BREAK=PROV MUNI HH /ROOMS=FIRST(ROOMS) /W=FIRST(W) /NP=FIRST(NP) /MAGE=FIRST(MAGE).\n';
    }
    // The engine adds nothing for a record without weight; PSPP's WEIGHT BY drops it.
    syntax += 'SELECT IF (W > 0).\n';
    const operand = c.operand ? bare(c.operand) : null;
    if (operand) syntax += `SELECT IF (NOT MISSING(${operand})).\n`;
    syntax += 'WEIGHT BY W.\n';
    const breaks = c.method === 'MEDIAN' ? [...dims, operand] : dims;
    const stats = operand ? ` /SUM=SUM(${operand}) /MEAN=MEAN(${operand}) /MIN=MIN(${operand}) /MAX=MAX(${operand})` : '';
    syntax += `AGGREGATE OUTFILE=* /BREAK=${breaks.join(' ')} /N=N /NU=NU${stats}.\n`;
    syntax += `SAVE TRANSLATE /OUTFILE=${q(join(dir, `${c.name}_${variant.name}.csv`))} /TYPE=CSV /FIELDNAMES /REPLACE.\n`;
  }
  const file = join(dir, `${variant.name}.sps`);
  writeFileSync(file, syntax);
  const out = execFileSync('pspp', [file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  if (out.trim()) throw new Error(`pspp complained about ${file}:\n${out}`);
}

// The cell key of a value of dimension `name`: numbers by value, texts trimmed.
const keyOf = (name, value) => (TYPES[name] === 'text' ? String(value).trimEnd() : String(Number(value)));
const isMissing = (name, value) => (MISSING[name] || []).includes(Number(value));

// PSPP's groups as cells: key → expected value.
function expectedCells(c, variant) {
  const dims = c.dims.map(bare);
  const rows = readCsv(join(dir, `${c.name}_${variant.name}.csv`))
    .filter((row) => !dims.some((d) => TYPES[d] !== 'text' && isMissing(d, row[d])));
  const cells = new Map();
  const weighted = variant.weight !== '1';
  if (c.method === 'MEDIAN') {
    const integer = TYPES[bare(c.operand)] !== 'real';
    const pairs = new Map();
    for (const row of rows) {
      const key = dims.map((d) => keyOf(d, row[d])).join('|');
      if (!pairs.has(key)) pairs.set(key, []);
      pairs.get(key).push([Number(row[bare(c.operand)]), Number(row.N)]);
    }
    for (const [key, list] of pairs) cells.set(key, medianOf(list, integer));
    return cells;
  }
  const column = { FREQUENCY: weighted ? 'N' : 'NU', AVERAGE: 'MEAN', SUM: 'SUM', MINIMUM: 'MIN', MAXIMUM: 'MAX' }[c.method];
  for (const row of rows) cells.set(dims.map((d) => keyOf(d, row[d])).join('|'), Number(row[column]));
  return cells;
}

// PSPP's groups with the margins and the engine's not-applicable and missing rows: a dimension's
// first declared code is "$na$", its second "$mv$"; a margin ("$tot$") of a dimension adds the
// groups whose value there is regular (neither code).
function expectedFullCells(c, variant) {
  const dims = c.dims.map(bare);
  const operand = c.operand ? bare(c.operand) : null;
  const category = (d, value) => {
    if (TYPES[d] !== 'text' && isMissing(d, value)) return MISSING[d][0] === Number(value) ? '$na$' : '$mv$';
    return keyOf(d, value);
  };
  const groups = new Map();
  for (const row of readCsv(join(dir, `${c.name}_${variant.name}.csv`))) {
    const parts = dims.map((d) => category(d, row[d]));
    for (let subset = 0; subset < 1 << dims.length; subset++) {
      if (parts.some((p, i) => subset & (1 << i) && p.startsWith('$'))) continue;
      const key = parts.map((p, i) => (subset & (1 << i) ? '$tot$' : p)).join('|');
      if (!groups.has(key)) groups.set(key, []);
      groups.get(key).push(row);
    }
  }
  const weighted = variant.weight !== '1';
  const cells = new Map();
  for (const [key, rows] of groups) {
    const total = (column) => rows.reduce((sum, row) => sum + Number(row[column]), 0);
    let value;
    if (c.method === 'FREQUENCY') value = total(weighted ? 'N' : 'NU');
    else if (c.method === 'AVERAGE') value = total('SUM') / total('N');
    else if (c.method === 'SUM') value = total('SUM');
    else if (c.method === 'MINIMUM') value = Math.min(...rows.map((row) => Number(row.MIN)));
    else if (c.method === 'MAXIMUM') value = Math.max(...rows.map((row) => Number(row.MAX)));
    else value = medianOf(rows.map((row) => [Number(row[operand]), Number(row.N)]), TYPES[operand] !== 'real');
    cells.set(key, value);
  }
  return cells;
}

// The engine's raw rows: per dimension value, label and mask (0 a value, 1 the margin, 2 not
// applicable, 3 missing), then the cell's value.
function engineFullCells(c, variant) {
  const text = readFileSync(join(dir, `${c.name}_${variant.name}.raw.csv`), 'utf8').replace(/^\uFEFF/, '');
  const lines = text.split('\n').filter((line) => line.length > 0).slice(1);
  const dims = c.dims.map(bare);
  const cells = new Map();
  for (const line of lines) {
    const fields = [];
    for (const match of line.matchAll(/("(?:[^"]|"")*"|[^;]*);/g)) {
      const f = match[1];
      fields.push(f.startsWith('"') ? f.slice(1, -1).replace(/""/g, '"') : f);
    }
    const key = dims.map((d, i) => {
      const mask = Number(fields[3 * i + 2]);
      return mask === 0 ? keyOf(d, fields[3 * i]) : ['', '$tot$', '$na$', '$mv$'][mask];
    }).join('|');
    cells.set(key, Number(fields[3 * dims.length]));
  }
  return cells;
}

// The engine's saved cells: the data array runs over the dimensions' values, the last fastest.
function engineCells(c, variant) {
  const saved = JSON.parse(readFileSync(join(dir, `${c.name}_${variant.name}.json`), 'utf8'));
  const dims = saved.metadata.dimensions;
  const cells = new Map();
  saved.data.forEach((value, index) => {
    let rest = index;
    const parts = [];
    for (let d = dims.length - 1; d >= 0; d--) {
      const values = dims[d].values;
      parts.unshift(keyOf(dims[d].name, values[rest % values.length]));
      rest = Math.floor(rest / values.length);
    }
    if (value !== null) cells.set(parts.join('|'), value);
  });
  return cells;
}

// DuckDB computes the same cells over our own entity files (the CSV build, persons rebuilt from
// the pointers).
const DUCKDB_CASES = ['freq_two', 'freq_three', 'average_one', 'sum_municipality', 'minimum_two', 'maximum_one',
                      'median_real', 'with_universe'];
const SQL_CONDITIONS = { with_universe: 'age >= 15' };

async function duckdbCells(db, c, variant) {
  const dims = c.dims.map((d) => bare(d).toLowerCase());
  const weight = variant.weight === '1' ? '1' : 'CASE WHEN factor IN (-1, -2) THEN 0 ELSE factor END';
  const where = ['w > 0', ...(SQL_CONDITIONS[c.name] ? [SQL_CONDITIONS[c.name]] : [])];
  for (const d of dims) {
    const codes = MISSING[d.toUpperCase()];
    if (codes) where.push(`${d} NOT IN (${codes.join(', ')})`);
  }
  const x = c.operand ? bare(c.operand).toLowerCase() : null;
  if (x && MISSING[x.toUpperCase()]) where.push(`${x} NOT IN (${MISSING[x.toUpperCase()].join(', ')})`);
  const value = {
    FREQUENCY: variant.weight === '1' ? 'count(*)' : 'sum(w)',
    AVERAGE: `sum(w * ${x}) / sum(w)`, SUM: `sum(w * ${x})`, MINIMUM: `min(${x})`, MAXIMUM: `max(${x})`,
    MEDIAN: `median(${x})`,
  }[c.method];
  const rows = await db.rows(`SELECT ${dims.join(', ')}, (${value})::DOUBLE AS value
    FROM (SELECT *, ${weight} AS w FROM rebuilt_csv) WHERE ${where.join(' AND ')} GROUP BY ALL`);
  const cells = new Map();
  for (const row of rows) cells.set(c.dims.map((d) => keyOf(bare(d), row[bare(d).toLowerCase()])).join('|'), Number(row.value));
  return cells;
}

function compare(c, variant, theirs, oracle, ours = engineCells(c, variant), raw = false) {
  const label = `${c.name} ${variant.name} (${oracle}${raw ? ', raw form' : ''})`;
  const weighted = variant.weight !== '1';
  const differences = [];
  for (const key of new Set([...ours.keys(), ...theirs.keys()])) {
    const a = ours.get(key);
    const b = theirs.get(key);
    let same;
    if (a === undefined || b === undefined) same = false;
    else if (c.method === 'FREQUENCY' && weighted) {
      same = DIVERGENCES.weightedCounts.accepts(a, b);
    }
    // Counts, minima and maxima are exact; sums depend on the order of addition.
    else if (['MINIMUM', 'MAXIMUM'].includes(c.method) || (c.method === 'FREQUENCY' && !weighted)) same = a === b;
    else same = Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(b));
    if (!same) differences.push(`[${key}] ours ${a}, ${oracle} ${b}`);
  }
  checks.ok(theirs.size > 0, `${label}: no cells`);
  checks.ok(differences.length === 0,
    `${label}: ${differences.length} of ${theirs.size} cells differ, first: ${differences.slice(0, 3).join('; ')}`);
}

const db = await openDuckDB();
await db.rows(rebuildPersons('csv', 'rebuilt_csv'));
for (const variant of VARIANTS) {
  const cases = variant.cases ? CASES.filter((c) => variant.cases.includes(c.name)) : CASES;
  runEngine(variant, cases);
  runPspp(variant, cases);
  for (const c of cases) {
    compare(c, variant, expectedCells(c, variant), 'PSPP');
    compare(c, variant, expectedFullCells(c, variant), 'PSPP', engineFullCells(c, variant), true);
    const unweightedOnly = c.method === 'MEDIAN';  // DuckDB's median has no weights
    if (DUCKDB_CASES.includes(c.name) && !variant.database && variant.name !== 'tallied' &&
        !(unweightedOnly && variant.weight !== '1')) {
      compare(c, variant, await duckdbCells(db, c, variant), 'DuckDB');
    }
  }
}
checks.finish('statistics');
