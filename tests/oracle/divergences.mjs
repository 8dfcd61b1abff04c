// Every documented departure of ours from an oracle, with its reason. Nothing else is tolerated.
export const DIVERGENCES = {
  // persons.csv leaves not-applicable answers blank; creation stores the declared not-applicable
  // code, as the dictionary asks (PSPP's census.sps recodes the same blanks the same way).
  blanks: { map: { EDUCATION: 8, INCOME: -1, FACTOR: -1 } },
  // DuckDB decrypts a column chunk of a standard encrypted file only when it holds a single data
  // page; the person file's compound codes span several pages, so the encrypted build is compared
  // without them (the engine itself reads them: vxapp consistency runs over that build too).
  encryptedUnreadable: { columns: ['person@cmpcode'] },
  // A weighted frequency table keeps its integer value type: every form of it (the JSON
  // document and the raw rows alike) shows a weighted count as the nearest whole number.
  weightedCounts: { accepts: (ours, pspp) => ours === Math.round(pspp) },
};
