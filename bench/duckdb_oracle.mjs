// The pinned DuckDB oracle of scripts/oracles for the benchmarks: a single-threaded in-memory
// connection, and the best of three warm runs of a query.
import { createHash } from 'node:crypto';
import { readFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { homedir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export async function connect() {
  const oracles = join(dirname(fileURLToPath(import.meta.url)), '..', 'scripts', 'oracles');
  const hash = createHash('sha256').update(readFileSync(join(oracles, 'package-lock.json'))).digest('hex');
  const root = join(process.env.XDG_CACHE_HOME || join(homedir(), '.cache'), 'vortab', 'oracles', hash);
  if (!existsSync(join(root, '.complete'))) {
    console.error(`DuckDB oracle missing: run scripts/install-deps (expected in ${root})`);
    process.exit(3);
  }
  // ES modules ignore NODE_PATH: load the oracle from its cache folder.
  const { DuckDBInstance } = createRequire(join(root, 'package.json'))('@duckdb/node-api');
  const instance = await DuckDBInstance.create(':memory:');
  const db = await instance.connect();
  await db.run('SET threads = 1');
  return db;
}

// Answers { ms, result } of the fastest of three runs after one warm-up.
export async function bestOfThree(db, sql) {
  await db.runAndReadAll(sql);
  let ms = Infinity;
  let result = null;
  for (let k = 0; k < 3; ++k) {
    const t0 = process.hrtime.bigint();
    result = await db.runAndReadAll(sql);
    ms = Math.min(ms, Number(process.hrtime.bigint() - t0) / 1e6);
  }
  return { ms, result };
}
