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

export const ENTITIES = ['COUNTRY', 'PROVINCE', 'MUNICIPALITY', 'HOUSEHOLD', 'PERSON'];
export const quote = (text) => `'${text.replace(/'/g, "''")}'`;

// An entity file of a build as DuckDB reads it, with its row numbers.
export const entityFile = (build, level) => {
  const path = join(sourceDir(), `census_${build}00${level}.vbfx`);
  const encryption = build === 'enc' ? ", encryption_config={footer_key: 'k'}" : '';
  return `read_parquet(${quote(path)}, file_row_number=true${encryption})`;
};

// The flat person table rebuilt from the pointers in file order, never sorted: row k of an
// entity owns the child rows from the previous row's pointer up to its own, exclusive.
export function rebuildPersons(build, table) {
  const owner = (level) => {
    const ptr = `"${ENTITIES[level + 1].toLowerCase()}@ptr"`;
    return `(SELECT *, file_row_number AS row_${level}, lag(${ptr}, 1, 0) OVER (ORDER BY file_row_number) AS lo_${level},
      ${ptr} AS hi_${level} FROM ${entityFile(build, level)})`;
  };
  return `CREATE OR REPLACE TABLE ${table} AS
    SELECT p.file_row_number AS r, prov, muni, hh, rooms, factor, persno, sex, age, education, income,
           literate::BIGINT AS literate, name
    FROM (SELECT * FROM ${entityFile(build, 4)}) p
    JOIN ${owner(3)} h ON p.file_row_number >= h.lo_3 AND p.file_row_number < h.hi_3
    JOIN ${owner(2)} m ON h.row_3 >= m.lo_2 AND h.row_3 < m.hi_2
    JOIN ${owner(1)} v ON m.row_2 >= v.lo_1 AND m.row_2 < v.hi_1`;
}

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
