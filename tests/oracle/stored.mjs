// The stored data of every build, read by DuckDB straight from the entity files: row counts
// against the container's population (vxapp consistency) and the source records, the pointer columns, the flat person table
// rebuilt from the pointers in file order against persons.csv, and the builds against each other.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { BUILDS, Checks, ENTITIES, entityFile as file, openDuckDB, quote, rebuildPersons, sourceDir } from './oracle_lib.mjs';
import { DIVERGENCES } from './divergences.mjs';

const FLAT = ['PROV', 'MUNI', 'HH', 'ROOMS', 'FACTOR', 'PERSNO', 'SEX', 'AGE', 'EDUCATION', 'INCOME', 'LITERATE', 'NAME'];
const CSPRO_BUILDS = new Set(['cspro', 'enc']);

const db = await openDuckDB();
const checks = new Checks();

// The source records of each level: the CSPro data holds vacant households, the flat CSV does not.
await db.rows(`CREATE TABLE flat AS SELECT * FROM read_csv(${quote(join(sourceDir(), 'persons.csv'))}, header=true,
  columns={'PROV':'VARCHAR','MUNI':'VARCHAR','HH':'VARCHAR','ROOMS':'BIGINT','FACTOR':'DOUBLE','PERSNO':'VARCHAR',
  'SEX':'BIGINT','AGE':'BIGINT','EDUCATION':'BIGINT','INCOME':'DOUBLE','LITERATE':'BIGINT','NAME':'VARCHAR'})`);
await db.rows(`CREATE TABLE dat AS SELECT * FROM read_csv(${quote(join(sourceDir(), 'census.dat'))}, header=false,
  delim='\t', quote='', escape='', columns={'line':'VARCHAR'})`);
const flatSource = [
  1,
  await db.value('SELECT count(DISTINCT PROV) FROM flat'),
  await db.value('SELECT count(DISTINCT (PROV, MUNI)) FROM flat'),
  await db.value('SELECT count(DISTINCT (PROV, MUNI, HH)) FROM flat'),
  await db.value('SELECT count(*) FROM flat'),
];
const datSource = [
  1,
  await db.value('SELECT count(DISTINCT substr(line, 2, 2)) FROM dat'),
  await db.value('SELECT count(DISTINCT substr(line, 2, 5)) FROM dat'),
  await db.value(`SELECT count(*) FROM dat WHERE line[1] = '1'`),
  await db.value(`SELECT count(*) FROM dat WHERE line[1] = '2'`),
];
checks.equal(datSource[4], flatSource[4], 'census.dat and persons.csv hold the same persons');
checks.ok(datSource[3] > flatSource[3], `census.dat holds vacant households (${datSource[3]} against ${flatSource[3]})`);

const rowsOf = {};
// The engine's own consistency check of a build: it must find nothing wrong, and its table gives
// the container's population of each entity ("cases").
function consistency(build) {
  let out;
  try {
    out = execFileSync(process.env.ORACLE_VXAPP, ['-l', 'en', 'consistency', '-d', join(sourceDir(), `census_${build}.vxdb`)],
      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (e) {
    out = `exit ${e.status}: ${e.stdout}${e.stderr}`;
  }
  checks.ok(out.includes('no inconsistencies found'), `${build}: vxapp consistency said ${out.slice(-600)}`);
  const population = {};
  for (const match of out.matchAll(/^\|\s*\d+\s*\|\s*([A-Z]+)\s*\|[^|]*\|\s*(\d+)\s*\|/gm)) population[match[1]] = Number(match[2]);
  return population;
}

for (const build of BUILDS) {
  const report = consistency(build);
  const source = CSPRO_BUILDS.has(build) ? datSource : flatSource;
  rowsOf[build] = [];
  for (let level = 0; level < ENTITIES.length; level++) {
    const rows = await db.value(`SELECT count(*) FROM ${file(build, level)}`);
    rowsOf[build].push(rows);
    checks.equal(rows, source[level], `${build} ${ENTITIES[level]}: rows against source records`);
    checks.equal(rows, report[ENTITIES[level]], `${build} ${ENTITIES[level]}: rows against the population`);
  }
  // Each pointer column rises, never falls, and ends at the child's row count.
  for (let level = 0; level + 1 < ENTITIES.length; level++) {
    const ptr = `"${ENTITIES[level + 1].toLowerCase()}@ptr"`;
    const [stats] = await db.rows(`SELECT count(*) FILTER (WHERE ${ptr} < previous) AS falls,
        min(${ptr}) AS lowest, arg_max(${ptr}, file_row_number) AS last
      FROM (SELECT ${ptr}, lag(${ptr}, 1, 0) OVER (ORDER BY file_row_number) AS previous, file_row_number
            FROM ${file(build, level)})`);
    checks.equal(Number(stats.falls), 0, `${build} ${ptr}: falling pointers`);
    checks.ok(Number(stats.lowest) >= 0, `${build} ${ptr}: negative pointer ${stats.lowest}`);
    checks.equal(Number(stats.last), rowsOf[build][level + 1], `${build} ${ptr}: last pointer against the child's rows`);
  }
  await db.rows(rebuildPersons(build, `rebuilt_${build}`));
  const expected = `SELECT rowid AS r, ${FLAT.map((c) => DIVERGENCES.blanks.map[c] !== undefined
    ? `coalesce(${c}, ${DIVERGENCES.blanks.map[c]}) AS ${c}` : c).join(', ')} FROM flat`;
  for (const [label, left, right] of [['ours but not persons.csv', `rebuilt_${build}`, `(${expected})`],
                                      ['persons.csv but not ours', `(${expected})`, `rebuilt_${build}`]]) {
    const extra = await db.rows(`SELECT * FROM (SELECT * FROM ${left} EXCEPT ALL SELECT * FROM ${right}) ORDER BY r LIMIT 3`);
    checks.ok(extra.length === 0, `${build} flat persons, rows in ${label}: ${JSON.stringify(extra)}`);
  }
}

// The builds against each other: the same rebuilt persons, and entity files equal column for
// column (the random SDC keys left out) where the sources hold the same records.
for (const build of BUILDS.slice(1)) {
  const diff = await db.value(`SELECT count(*) FROM (SELECT * FROM rebuilt_cspro EXCEPT ALL SELECT * FROM rebuilt_${build})`);
  checks.equal(Number(diff), 0, `${build} rebuilt persons against cspro: differing rows`);
}
for (const [left, right] of [['cspro', 'enc'], ['csv', 'spss'], ['csv', 'weighted']]) {
  for (let level = 0; level < ENTITIES.length; level++) {
    const skipped = right === 'enc' ? DIVERGENCES.encryptedUnreadable.columns : [];
    const columns = `COLUMNS(c -> c NOT LIKE '%@sdc' AND c NOT IN (${skipped.map(quote).join(', ') || "''"}))`;
    for (const [a, b] of [[left, right], [right, left]]) {
      const extra = await db.rows(`SELECT * FROM (SELECT ${columns} FROM ${file(a, level)}
        EXCEPT ALL SELECT ${columns} FROM ${file(b, level)}) ORDER BY file_row_number LIMIT 2`);
      checks.ok(extra.length === 0, `${ENTITIES[level]} rows of ${a} missing in ${b}: ${JSON.stringify(extra)}`);
    }
  }
}

checks.finish('stored');
