// Parquet read benchmark, DuckDB's half (the pinned oracle of scripts/oracles, single-threaded).
//   node duckdb_bench.mjs write <file> <rows>   -> DuckDB writes the benchmark table
//   node duckdb_bench.mjs read <file>           -> one line per column: name, ms of SELECT sum(...)
import { createHash } from 'node:crypto';
import { readFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { homedir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const oracles = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'scripts', 'oracles');
const hash = createHash('sha256').update(readFileSync(join(oracles, 'package-lock.json'))).digest('hex');
const root = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'vortab', 'oracles', hash);
if (!existsSync(join(root, '.complete'))) {
  console.error(`DuckDB oracle missing: run scripts/install-deps (expected in ${root})`);
  process.exit(3);
}
// ES modules ignore NODE_PATH: load the oracle from its cache folder.
const { DuckDBInstance } = createRequire(join(root, 'package.json'))('@duckdb/node-api');

const [mode, file, rows] = process.argv.slice(2);
const instance = await DuckDBInstance.create(':memory:');
const db = await instance.connect();
await db.run('SET threads = 1');
const quoted = `'${file.replaceAll("'", "''")}'`;

if (mode === 'write') {
  // The same values as parquet_bench.cpp.
  await db.run(`COPY (SELECT (i * 7919) % 1000003 AS code,
      CASE WHEN i % 10 = 3 THEN -999999.0 ELSE (i % 100000) * 0.25 END::DOUBLE AS real,
      (i // 3)::INTEGER AS ptr, 'area-' || (i % 5000) AS text
    FROM range(${Number(rows)}) t(i)) TO ${quoted} (FORMAT parquet)`);
} else if (mode === 'read') {
  const columns = { code: 'sum(code)', real: 'sum(real)', ptr: 'sum(ptr)', text: 'sum(strlen(text))' };
  for (const [name, expr] of Object.entries(columns)) {
    const sql = `SELECT ${expr} FROM read_parquet(${quoted})`;
    await db.runAndReadAll(sql);  // warm-up
    let best = Infinity;
    for (let k = 0; k < 3; ++k) {
      const t0 = process.hrtime.bigint();
      await db.runAndReadAll(sql);
      best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
    }
    console.log(`${name}\t${best.toFixed(1)}`);
  }
} else {
  console.error('usage: node duckdb_bench.mjs write <file> <rows> | read <file>');
  process.exit(2);
}
