// The peer comparison, DuckDB's half (single-threaded, read back and printed). One JSON object a line.
//   node duckdb_peer.mjs create <persons.csv> <folder>
//     reads the flat CSV and writes one zstd Parquet file per entity table into <folder>:
//     {"item":"create","ms":..,"bytes":..,"tables":{..rows}}
//   node duckdb_peer.mjs run <folder> <runs>
//     per query one warm-up and <runs> timed runs, SQL text to all rows fetched:
//     {"item":"a","ms":[..],"rows":[[..],..]}; first a {"item":"settings",..} line.
import { statSync } from 'node:fs';
import { join } from 'node:path';
import { connect } from '../duckdb_oracle.mjs';

const quote = (text) => `'${text.replaceAll("'", "''")}'`;
const [command, ...args] = process.argv.slice(2);
const db = await connect();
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
} else if (command === 'run') {
  const [folder, runsText] = args;
  const runs = Math.max(1, Number(runsText));
  for (const name of tables) {
    await db.run(`CREATE VIEW ${name} AS SELECT * FROM read_parquet(${quote(join(folder, `${name}.parquet`))})`);
  }
  print({ item: 'settings', version: await scalar('SELECT version()'),
          threads: await scalar("SELECT current_setting('threads')") });
  const hierarchy = 'persons p JOIN households h USING (hh_id) JOIN municipalities m USING (muni_id)';
  const queries = {
    a: 'SELECT age, count(*) FROM persons GROUP BY age',
    b: 'SELECT sex, education, count(*) FROM persons GROUP BY sex, education',
    c: `SELECT m.prov, CASE WHEN p.age <= 14 THEN 1 WHEN p.age <= 64 THEN 2 ELSE 3 END AS agegroup, count(*)
        FROM ${hierarchy} GROUP BY ALL`,
    d: `SELECT m.prov, avg(p.income), median(p.income) FROM ${hierarchy} GROUP BY m.prov`,
    e: 'SELECT n, count(*) FROM (SELECT hh_id, count(*) AS n FROM persons GROUP BY hh_id) GROUP BY n',
  };
  for (const [item, sql] of Object.entries(queries)) {
    const ms = [];
    let rows = null;
    for (let k = 0; k <= runs; ++k) {
      const t0 = process.hrtime.bigint();
      rows = (await db.runAndReadAll(sql)).getRows();
      if (k > 0) ms.push(Number(process.hrtime.bigint() - t0) / 1e6);
    }
    print({ item, ms, rows });
  }
} else {
  console.error('usage: node duckdb_peer.mjs create <persons.csv> <folder> | run <folder> <runs>');
  process.exit(2);
}
