// Tally benchmark, DuckDB's half (the pinned oracle of scripts/oracles, single-threaded): the same
// values as tally_bench.cpp in a table, then GROUP BY CUBE over both columns, which like our cell
// tree counts every cell and both margins. Prints "ms<TAB>checksum".
//   node duckdb_bench.mjs <rows>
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
const { DuckDBInstance } = createRequire(join(root, 'package.json'))('@duckdb/node-api');

const rows = Number(process.argv[2] || 10000000);
const instance = await DuckDBInstance.create(':memory:');
const db = await instance.connect();
await db.run('SET threads = 1');
await db.run(`CREATE TABLE t AS SELECT (i * 7919) % 50 AS a, i % 12 AS b FROM range(${rows}) r(i)`);
const sql = 'SELECT a, b, count(*) AS n FROM t GROUP BY CUBE (a, b)';
await db.runAndReadAll(sql);  // warm-up
let best = Infinity;
let result;
for (let k = 0; k < 3; ++k) {
  const t0 = process.hrtime.bigint();
  result = await db.runAndReadAll(sql);
  best = Math.min(best, Number(process.hrtime.bigint() - t0) / 1e6);
}
let checksum = 0;
for (const [a, b, n] of result.getRows()) {
  const weight = (a === null ? 7 : Number(a) * 100) + (b === null ? 0.5 : Number(b)) + 1;
  checksum += Number(n) * weight;
}
console.log(`${best.toFixed(1)}\t${checksum.toFixed(1)}`);
