// Session benchmark, DuckDB's half: GROUP BY age over the person file (Parquet) that
// session_bench wrote, single-threaded, warm, best of three. Prints "ms<TAB>checksum" with the
// same check sum as session_bench (the sum of age times count).
//   node duckdb_groupby.mjs <file>
import { bestOfThree, connect } from '../duckdb_oracle.mjs';

const file = process.argv[2];
const db = await connect();
const quoted = `'${file.replaceAll("'", "''")}'`;
const { ms, result } = await bestOfThree(db, `SELECT age, count(*) AS n FROM read_parquet(${quoted}) GROUP BY age`);
let check = 0;
for (const [age, n] of result.getRows()) check += Number(age) * Number(n);
console.log(`${ms.toFixed(1)}\t${check}`);
