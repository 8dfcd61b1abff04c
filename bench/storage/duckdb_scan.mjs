// Entity-file read benchmark, DuckDB's half: the best of three warm, single-threaded scans of every
// column of the file, and the same check sum as entity_bench.
//   node duckdb_scan.mjs <file>
import { bestOfThree, connect } from '../duckdb_oracle.mjs';

const file = process.argv[2];
const db = await connect();
const quoted = `'${file.replaceAll("'", "''")}'`;
const sql = `SELECT sum(code) + sum(flag::BIGINT) + sum(strlen(text)) + floor(sum(real))::BIGINT FROM read_parquet(${quoted})`;
const { ms, result } = await bestOfThree(db, sql);
console.log(`${ms.toFixed(1)}\t${result.getRowsJson()[0][0]}`);
