// The peer comparison, DuckDB's half (on BENCH_THREADS threads, one by default, read back and printed). One JSON object a line.
//   node duckdb_peer.mjs create <persons.csv> <folder>
//     reads the flat CSV and writes one zstd Parquet file per entity table into <folder>:
//     {"item":"create","ms":..,"bytes":..,"tables":{..rows}}
//   node duckdb_peer.mjs run <folder> <runs>
//     per query one warm-up and <runs> timed runs, SQL text to all rows fetched:
//     {"item":"a","ms":[..],"rows":[[[..],..],..]} (the rows of each of the item's statements);
//     first a {"item":"settings",..} line.
//   node duckdb_peer.mjs peak <folder> <item>
//     runs one item once in a fresh process: {"item":..,"peakKiB":<peak resident memory>}.
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { connect } from '../duckdb_oracle.mjs';

const quote = (text) => `'${text.replaceAll("'", "''")}'`;
const [command, ...args] = process.argv.slice(2);
const db = await connect();
// scripts/bench-peer --threads N: DuckDB on N threads (one by default).
if (process.env.BENCH_THREADS) await db.run(`SET threads = ${Math.max(1, Number(process.env.BENCH_THREADS) || 1)}`);
const print = (row) => console.log(JSON.stringify(row, (_, v) => (typeof v === 'bigint' ? Number(v) : v)));
const scalar = async (sql) => (await db.runAndReadAll(sql)).getRows()[0][0];

const tables = ['provinces', 'municipalities', 'households', 'persons'];

if (command === 'create') {
  const [csv, folder] = args;
  const out = (name) => quote(join(folder, `${name}.parquet`));
  const t0 = process.hrtime.bigint();
  // Identifiers of the areas and households are their ranks in code order, as our pointers are.
  await db.run(`CREATE TEMP TABLE flat AS SELECT * FROM read_csv(${quote(csv)}, header = true,
    columns = {'PROV': 'VARCHAR', 'MUNI': 'VARCHAR', 'HH': 'VARCHAR', 'TYPE': 'TINYINT', 'URBAN': 'TINYINT',
               'AREA': 'SMALLINT', 'PERSNO': 'VARCHAR', 'SEX': 'TINYINT', 'AGE': 'TINYINT', 'EDUCATION': 'TINYINT',
               'INCOME': 'DOUBLE'})`);
  await db.run(`COPY (SELECT DISTINCT CAST(PROV AS INTEGER) AS prov, PROV AS code FROM flat ORDER BY prov)
    TO ${out('provinces')} (FORMAT parquet, COMPRESSION zstd)`);
  await db.run(`CREATE TEMP TABLE hh AS SELECT PROV, MUNI, HH, any_value(TYPE) AS type, any_value(URBAN) AS urban,
    any_value(AREA) AS area FROM flat GROUP BY PROV, MUNI, HH`);
  await db.run(`CREATE TEMP TABLE ids AS SELECT PROV, MUNI, HH, type, urban, area,
    CAST(row_number() OVER (ORDER BY PROV, MUNI, HH) AS INTEGER) AS hh_id,
    CAST(dense_rank() OVER (ORDER BY PROV, MUNI) AS INTEGER) AS muni_id FROM hh`);
  await db.run(`COPY (SELECT DISTINCT muni_id, CAST(PROV AS INTEGER) AS prov, PROV || MUNI AS code FROM ids ORDER BY muni_id)
    TO ${out('municipalities')} (FORMAT parquet, COMPRESSION zstd)`);
  await db.run(`COPY (SELECT hh_id, muni_id, type, urban, area FROM ids ORDER BY hh_id)
    TO ${out('households')} (FORMAT parquet, COMPRESSION zstd)`);
  await db.run(`COPY (SELECT i.hh_id, CAST(f.PERSNO AS TINYINT) AS persno, f.SEX AS sex, f.AGE AS age,
      f.EDUCATION AS education, f.INCOME AS income
    FROM flat f JOIN ids i USING (PROV, MUNI, HH) ORDER BY i.hh_id, persno)
    TO ${out('persons')} (FORMAT parquet, COMPRESSION zstd)`);
  const ms = Number(process.hrtime.bigint() - t0) / 1e6;
  const rows = {};
  let bytes = 0;
  for (const name of tables) {
    rows[name] = await scalar(`SELECT count(*) FROM read_parquet(${out(name)})`);
    bytes += statSync(join(folder, `${name}.parquet`)).size;
  }
  print({ item: 'create', ms, bytes, tables: rows });
} else if (command === 'run' || command === 'peak') {
  const [folder, runsText] = args;
  const only = command === 'peak' ? runsText : null;
  const runs = Math.max(1, Number(runsText));
  for (const name of tables) {
    await db.run(`CREATE VIEW ${name} AS SELECT * FROM read_parquet(${quote(join(folder, `${name}.parquet`))})`);
  }
  print({ item: 'settings', version: await scalar('SELECT version()'),
          threads: await scalar("SELECT current_setting('threads')") });
  const hierarchy = 'persons p JOIN households h USING (hh_id) JOIN municipalities m USING (muni_id)';
  // Our median rule (one function for every median): m is the first value whose cumulative
  // weight reaches half the cell's weight; integer variables give the grouped median
  // v - 0.5 + (half - F_before) / f, real ones v, or the mean of v and the next value when the
  // cumulative weight equals half exactly. Built-in median is that rule only for unweighted reals.
  const cumulative = (by, value, weight, from, where = '') => `
    WITH d AS (SELECT ${by} AS g, ${value} AS v, sum(${weight})::DOUBLE AS f FROM ${from} ${where} GROUP BY ALL),
    c AS (SELECT g, v, f, sum(f) OVER (PARTITION BY g ORDER BY v ROWS UNBOUNDED PRECEDING) AS cf,
                 sum(f) OVER (PARTITION BY g) / 2 AS half, lead(v) OVER (PARTITION BY g ORDER BY v) AS nv FROM d)`;
  const integerMedian = (by, value, weight, from) => `${cumulative(by, value, weight, from)}
    SELECT g, arg_min(v - 0.5 + (half - (cf - f)) / f, v) FROM c WHERE cf >= half GROUP BY g`;
  const realMedian = (by, value, weight, from, where) => `${cumulative(by, value, weight, from, where)}
    SELECT g, arg_min(CASE WHEN cf = half THEN (v + nv) / 2 ELSE v END, v) FROM c WHERE cf >= half GROUP BY g`;
  const byMunicipality = `SELECT m.code, avg(p.income), sum(p.income), min(p.income), max(p.income)
    FROM ${hierarchy} GROUP BY m.code`;
  // Each item: its statements, run in turn; the report reads their rows.
  const queries = {
    a: ['SELECT age, count(*) FROM persons GROUP BY age'],
    b: ['SELECT sex, education, count(*) FROM persons GROUP BY sex, education'],
    c: [`SELECT m.prov, CASE WHEN p.age <= 14 THEN 1 WHEN p.age <= 64 THEN 2 ELSE 3 END AS agegroup, count(*)
        FROM ${hierarchy} GROUP BY ALL`],
    d: [`SELECT m.prov, avg(p.income), median(p.income) FROM ${hierarchy} GROUP BY m.prov`],
    e: ['SELECT n, count(*) FROM (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id) GROUP BY n'],
    f1: ['SELECT type, count(*) FROM households GROUP BY type'],
    f2: ['SELECT p.sex, h.urban, count(*) FROM persons p JOIN households h USING (hh_id) GROUP BY ALL'],
    f3: [`SELECT p.education, p.sex, m.prov, count(*) FROM ${hierarchy} GROUP BY ALL`],
    g1: ['SELECT p.sex, p.education, sum(h.area) FROM persons p JOIN households h USING (hh_id) GROUP BY ALL'],
    g2: [`SELECT m.prov, sum(p.income * h.area) FROM ${hierarchy} GROUP BY m.prov`],
    h1: [`SELECT m.prov, avg(p.income), sum(p.income), min(p.income), max(p.income) FROM ${hierarchy} GROUP BY m.prov`],
    h2: [byMunicipality],
    i1: [integerMedian('m.prov', 'p.age', '1', hierarchy)],
    i2: [integerMedian('m.prov', 'p.age', 'h.area', hierarchy)],
    i3: [realMedian('m.prov', 'p.income', 'h.area', hierarchy, 'WHERE p.income IS NOT NULL')],
    // Quantile classes are computed from this distribution by the report.
    j1: ['SELECT age, count(*)::DOUBLE FROM persons GROUP BY age ORDER BY age'],
    j2: [`${cumulative('0', 'age', '1', 'persons')},
      s AS (SELECT count(age)::DOUBLE AS n, sum(age)::DOUBLE AS total, min(age) AS lo, max(age) AS hi, avg(age) AS mean,
                   var_pop(age) AS variance FROM persons),
      md AS (SELECT arg_min(v - 0.5 + (half - (cf - f)) / f, v) AS median FROM c WHERE cf >= half),
      mo AS (SELECT v AS mode FROM d ORDER BY f DESC, v LIMIT 1)
      SELECT n, total, lo, hi, hi - lo, mean, median, mode, variance, sqrt(variance), sqrt(variance) / mean * 100,
             sqrt(variance) / sqrt(n) FROM s, md, mo`],
    // The Gini coefficient as the area between the diagonal and the Lorenz curve of the values'
    // cumulative shares of cases and of the total, by the trapezoids between adjacent values.
    j3: [`WITH d AS (SELECT income AS x, count(*)::DOUBLE AS n FROM persons WHERE income IS NOT NULL GROUP BY income),
      c AS (SELECT x, sum(n) OVER w / sum(n) OVER () AS cx, sum(x * n) OVER w / sum(x * n) OVER () AS cy
            FROM d WINDOW w AS (ORDER BY x ROWS UNBOUNDED PRECEDING)),
      l AS (SELECT cx, cy, lag(cx) OVER (ORDER BY x) AS px, lag(cy) OVER (ORDER BY x) AS py FROM c)
      SELECT (SELECT sum(n) FROM d), sum(cy * px - py * cx) FROM l`],
    k1: [`SELECT p.education, m.prov, count(*) FROM ${hierarchy} WHERE p.age >= 18 GROUP BY ALL`],
    k2: [`SELECT p.education, m.prov, count(*) FROM ${hierarchy} WHERE p.age >= 18 GROUP BY ALL`,
         'SELECT sex, avg(income) FROM persons WHERE age >= 18 GROUP BY sex'],
    k3: [`SELECT p.education, m.prov, count(*) FROM ${hierarchy} WHERE m.prov = 2 OR m.code = '01001' GROUP BY ALL`],
    l1: [`WITH n AS (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id)
          SELECT h.type, avg(n.n) FROM households h JOIN n USING (hh_id) GROUP BY h.type`,
         `WITH n AS (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id)
          SELECT n.n, h.urban, count(*) FROM households h JOIN n USING (hh_id) GROUP BY ALL`],
    // Our SUM define of a household whose persons have no income is 0.
    l2: [`WITH s AS (SELECT hh_id, coalesce(sum(income), 0) AS s FROM persons GROUP BY hh_id)
          SELECT h.urban, avg(s.s) FROM households h JOIN s USING (hh_id) GROUP BY h.urban`],
    l3: [`WITH n AS (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id)
          SELECT CASE WHEN n.n = 1 THEN 1 WHEN n.n <= 4 THEN 2 ELSE 3 END, h.type, count(*)
          FROM households h JOIN n USING (hh_id) GROUP BY ALL`],
    l4: ['SELECT type * 10 + urban, count(*) FROM households GROUP BY ALL'],
    m1: [`SELECT m.code, p.sex, count(*), avg(p.income) FROM ${hierarchy} GROUP BY GROUPING SETS ((m.code, p.sex), (m.code))`],
    // The files hold no record pointers: the persons counted per household, then joined.
    n1: [`WITH n AS (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id)
          SELECT n.n, h.type, count(*) FROM households h JOIN n USING (hh_id) GROUP BY ALL`],
    // The (category, value) pairs counted, then the grouped median of each category.
    n2: [integerMedian('sex', 'age', '1', 'persons')],
    o1: ['SELECT education, count(*) FROM persons WHERE age >= 18 GROUP BY education'],
    o2: [`WITH n AS (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id)
          SELECT m.code, avg(n.n) FROM households h JOIN n USING (hh_id) JOIN municipalities m USING (muni_id)
          GROUP BY m.code`],
    // Built-in median is our rule for unweighted reals (as in d).
    o3: [`SELECT m.code, avg(p.income), median(p.income) FROM ${hierarchy} GROUP BY m.code`],
  };
  if (only) {
    for (const sql of queries[only]) await db.runAndReadAll(sql);
    print({ item: only, peakKiB: process.resourceUsage().maxRSS });
    process.exit(0);
  }
  for (const [item, sql] of Object.entries(queries)) {
    const ms = [];
    let rows = null;
    for (let k = 0; k <= runs; ++k) {
      const t0 = process.hrtime.bigint();
      rows = [];
      for (const statement of sql) rows.push((await db.runAndReadAll(statement)).getRows());
      if (k > 0) ms.push(Number(process.hrtime.bigint() - t0) / 1e6);
    }
    print({ item, ms, rows });
  }
} else {
  console.error('usage: node duckdb_peer.mjs create <persons.csv> <folder> | run <folder> <runs> | peak <folder> <item>');
  process.exit(2);
}
