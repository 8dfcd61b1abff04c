// What the statistics driver needs besides PSPP: reading the CSV that SAVE TRANSLATE writes, and
// the engine's one median rule over a cell's (value, weight) pairs.
import { readFileSync } from 'node:fs';

// RFC 4180 rows with a header, as objects keyed by the field names.
export function readCsv(path) {
  const text = readFileSync(path, 'utf8');
  const records = [];
  let record = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; i++) {
    const ch = text[i];
    if (quoted) {
      if (ch === '"' && text[i + 1] === '"') { field += '"'; i++; }
      else if (ch === '"') quoted = false;
      else field += ch;
    } else if (ch === '"') quoted = true;
    else if (ch === ',') { record.push(field); field = ''; }
    else if (ch === '\n' || ch === '\r') {
      if (ch === '\r' && text[i + 1] === '\n') i++;
      record.push(field);
      records.push(record);
      record = [];
      field = '';
    } else field += ch;
  }
  if (field !== '' || record.length > 0) { record.push(field); records.push(record); }
  const [header, ...rows] = records;
  return rows.map((r) => Object.fromEntries(header.map((name, i) => [name, r[i]])));
}

// Ascending (value, weight) pairs, weights <= 0 ignored, half the total weight; m the first value
// whose cumulative weight reaches half. Integer codes are class midpoints (grouped median); a
// real median is v_m, or the mean of v_m and the next value when the cumulative weight equals half.
export function medianOf(pairs, integer) {
  // Equal values of several groups (a margin) count as one value with their weights added.
  const merged = new Map();
  for (const [value, weight] of pairs) if (weight > 0) merged.set(value, (merged.get(value) || 0) + weight);
  const list = [...merged].sort((a, b) => a[0] - b[0]);
  const total = list.reduce((s, [, w]) => s + w, 0);
  if (list.length === 0) return undefined;
  const half = total / 2;
  let before = 0;
  for (let m = 0; m < list.length; m++) {
    const [value, weight] = list[m];
    const reached = before + weight;
    if (reached >= half) {
      if (integer) return value - 0.5 + (half - before) / weight;
      return reached === half && m + 1 < list.length ? (value + list[m + 1][0]) / 2 : value;
    }
    before = reached;
  }
  return list[list.length - 1][0];
}
