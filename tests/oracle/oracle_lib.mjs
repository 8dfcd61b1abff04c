// Shared by the oracle drivers: where the census lives, the pinned DuckDB, and how a failing
// check reports itself.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { homedir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const PERSONS = 200000;
export const SEED = 20261218;
export const BUILDS = ['cspro', 'csv', 'spss', 'enc', 'weighted'];
export const here = dirname(fileURLToPath(import.meta.url));
export const work = () => {
  if (!process.env.ORACLE_WORK) throw new Error('ORACLE_WORK is not set');
  return process.env.ORACLE_WORK;
};
export const sourceDir = () => join(work(), 'source');

// The DuckDB of scripts/oracles, installed by scripts/oracles/install into the user's cache.
export async function openDuckDB() {
  const oracles = join(here, '..', '..', 'scripts', 'oracles');
  const hash = createHash('sha256').update(readFileSync(join(oracles, 'package-lock.json'))).digest('hex');
  const cache = process.env.XDG_CACHE_HOME || join(homedir(), '.cache');
  const root = join(cache, 'vortab', 'oracles', hash);
  if (!existsSync(join(root, '.complete'))) throw new Error(`DuckDB oracle missing: run scripts/oracles/install (${root})`);
  const require = createRequire(join(root, 'package.json'));
  const { DuckDBInstance } = require('@duckdb/node-api');
  const instance = await DuckDBInstance.create(':memory:');
  const connection = await instance.connect();
  const key = process.env.VORTAB_CONTAINER_KEY;
  if (!key) throw new Error('VORTAB_CONTAINER_KEY is not set');
  // The key reaches DuckDB through this process's memory, never a command line.
  await connection.run(`PRAGMA add_parquet_key('k', '${key.replace(/'/g, "''")}')`);
  const run = async (sql) => {
    try {
      return await connection.runAndReadAll(sql);
    } catch (e) {
      throw new Error(`${e.message}\nin: ${sql}`);
    }
  };
  return {
    async rows(sql) {
      return (await run(sql)).getRowObjectsJson();
    },
    // A single value; integers arrive as decimal strings (BIGINT) and are answered as numbers.
    async value(sql) {
      const value = (await run(sql)).getRowsJson()[0][0];
      return typeof value === 'string' && /^-?\d+$/.test(value) ? Number(value) : value;
    },
  };
}

// Collects failures; each names its case and the first differing cells with both values.
export class Checks {
  constructor() {
    this.failures = [];
    this.passed = 0;
  }
  ok(condition, message) {
    if (condition) this.passed++;
    else this.failures.push(message);
  }
  equal(actual, expected, message) {
    this.ok(actual === expected, `${message}: ours ${JSON.stringify(actual)}, oracle ${JSON.stringify(expected)}`);
  }
  finish(name) {
    for (const f of this.failures) console.error(`FAIL ${f}`);
    console.log(`${name}: ${this.passed} checks passed, ${this.failures.length} failed`);
    process.exit(this.failures.length === 0 ? 0 : 1);
  }
}
