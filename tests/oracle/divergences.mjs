// Every documented departure of ours from an oracle, with its reason. Nothing else is tolerated.
export const DIVERGENCES = {
  // persons.csv leaves not-applicable answers blank; creation stores the declared not-applicable
  // code, as the dictionary asks (PSPP's census.sps recodes the same blanks the same way).
  blanks: { map: { EDUCATION: 8, INCOME: -1, FACTOR: -1 } },
  // DuckDB decrypts a column chunk of a standard encrypted file only when it holds a single data
  // page; the person file's compound codes span several pages, so the encrypted build is compared
  // without them (the engine itself reads them: vxapp consistency runs over that build too).
  encryptedUnreadable: { columns: ['person@cmpcode'] },
  // A weighted count is saved as a whole number: the JSON exporter writes the count cell with
  // no decimals, cutting the fraction off.
  weightedCounts: { accepts: (ours, pspp) => ours === Math.trunc(pspp) },
  // The raw form of a table rounds a weighted count to a whole number.
  weightedRawCounts: { accepts: (ours, pspp) => ours === Math.round(pspp) },
};
