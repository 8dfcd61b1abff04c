// Tally benchmark, DuckDB's half (the pinned oracle of scripts/oracles, single-threaded): the same
// values as tally_bench.cpp in a table, then GROUP BY CUBE over both columns, which like our cell
// tree counts every cell and both margins. Prints "ms<TAB>checksum".
//   node duckdb_bench.mjs <rows>
import { bestOfThree, connect } from '../duckdb_oracle.mjs';

const rows = Number(process.argv[2] || 10000000);
const db = await connect();
await db.run(`CREATE TABLE t AS SELECT (i * 7919) % 50 AS a, i % 12 AS b FROM range(${rows}) r(i)`);
const { ms, result } = await bestOfThree(db, 'SELECT a, b, count(*) AS n FROM t GROUP BY CUBE (a, b)');
let checksum = 0;
for (const [a, b, n] of result.getRows()) {
  const weight = (a === null ? 7 : Number(a) * 100) + (b === null ? 0.5 : Number(b)) + 1;
  checksum += Number(n) * weight;
}
console.log(`${ms.toFixed(1)}\t${checksum.toFixed(1)}`);
