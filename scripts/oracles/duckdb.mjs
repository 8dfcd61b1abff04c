// Runs SQL statements in an in-memory DuckDB of the pinned oracle version and prints the result of
// the last one as JSON: {"columns": [...], "types": [...], "rows": [[...], ...]}.
// Usage: node duckdb.mjs <file holding a JSON array of statements>
// The oracle lives in the cache folder that ./install fills; ES modules ignore NODE_PATH, so it is
// loaded through createRequire from there.
import { createHash } from 'node:crypto';
import { readFileSync, existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { homedir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const lock = readFileSync(join(here, 'package-lock.json'));
const hash = createHash('sha256').update(lock).digest('hex');
const cache = process.env.XDG_CACHE_HOME || join(homedir(), '.cache');
const root = join(cache, 'vortab', 'oracles', hash);
if (!existsSync(join(root, '.complete'))) {
  console.error(`DuckDB oracle missing: run scripts/install-deps (expected in ${root})`);
  process.exit(3);
}
const require = createRequire(join(root, 'package.json'));
const { DuckDBInstance } = require('@duckdb/node-api');

const statements = JSON.parse(readFileSync(process.argv[2], 'utf8'));
const instance = await DuckDBInstance.create(':memory:');
const connection = await instance.connect();
let result = null;
try {
  for (const sql of statements) result = await connection.runAndReadAll(sql);
} catch (e) {
  console.error(String(e.message || e));
  process.exit(2);
}
const out = { columns: [], types: [], rows: [] };
if (result) {
  out.columns = result.columnNames();
  out.types = result.columnTypes().map((t) => t.toString());
  out.rows = result.getRowsJson();
}
process.stdout.write(JSON.stringify(out, (k, v) => (typeof v === 'bigint' ? v.toString() : v)));
