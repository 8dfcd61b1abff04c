// Entity-file read benchmark, DuckDB's half: the best of three warm, single-threaded scans of every
// column of the file, and the same check sum as entity_bench.
//   node duckdb_scan.mjs <file>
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

const file = process.argv[2];
const instance = await DuckDBInstance.create(':memory:');
const db = await instance.connect();
await db.run('SET threads = 1');
const quoted = `'${file.replaceAll("'", "''")}'`;
const sql = `SELECT sum(code) + sum(flag::BIGINT) + sum(strlen(text)) + floor(sum(real))::BIGINT FROM read_parquet(${quoted})`;
await db.runAndReadAll(sql);  // warm-up
let best = Infinity;
let check = null;
for (let k = 0; k < 3; ++k) {
  const t0 = process.hrtime.bigint();
  const result = await db.runAndReadAll(sql);
  best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
  check = result.getRowsJson()[0][0];
}
console.log(`${best.toFixed(1)}\t${check}`);
