// Creation benchmark, DuckDB's half: CSV to Parquet of the generated persons.csv (one row per
// person), single-threaded, warm, best of three. Prints "ms<TAB>rows".
//   node duckdb_parquet.mjs <persons.csv> <out.parquet>
import { bestOfThree, connect } from '../duckdb_oracle.mjs';

const quote = (path) => `'${path.replaceAll("'", "''")}'`;
const [csv, parquet] = process.argv.slice(2);
const db = await connect();
const { ms } = await bestOfThree(db, `COPY (SELECT * FROM read_csv(${quote(csv)}, header = true, all_varchar = false))
  TO ${quote(parquet)} (FORMAT parquet, COMPRESSION zstd)`);
const count = await db.runAndReadAll(`SELECT count(*) FROM read_parquet(${quote(parquet)})`);
console.log(`${ms.toFixed(1)}\t${count.getRows()[0][0]}`);
