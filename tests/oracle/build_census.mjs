// The oracle census, built once for every oracle check (a ctest fixture): censusgen at a fixed
// seed, PSPP's system file of the flat persons, and five databases of the same persons:
//   cspro, csv, spss   each source as censusgen configures it
//   enc                the CSPro source with encrypted entity files (key from VORTAB_CONTAINER_KEY)
//   weighted           the CSV source with the household FACTOR as the automatic weight
// Paths of the programs come from the environment that tests.cmake sets.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PERSONS, SEED, work, sourceDir } from './oracle_lib.mjs';

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};

rmSync(work(), { recursive: true, force: true });
mkdirSync(sourceDir(), { recursive: true });
const run = (program, args, options = {}) =>
  execFileSync(program, args, { stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8', ...options });

run(env('ORACLE_CENSUSGEN'), ['--persons', String(PERSONS), '--seed', String(SEED), '--out', sourceDir()]);
run('pspp', ['census.sps'], { cwd: sourceDir() });

// The plain builds through the runner's create command; the encrypted one through the engine,
// since a creation configuration cannot ask for encryption.
const create = (dictionary, configuration) => {
  run(env('ORACLE_VXAPP'), ['-l', 'en', 'create', '-s', join(sourceDir(), dictionary), '-c', join(sourceDir(), configuration)]);
};
for (const kind of ['cspro', 'csv', 'spss']) create(`dictionary-${kind}.json`, `create-${kind}.json`);
run(env('ORACLE_CREATE'), [join(sourceDir(), 'dictionary-cspro.json'), join(sourceDir(), 'create-cspro.json'),
  '--name', 'census_enc', '--encrypted']);

// The weighted build: the household entity names FACTOR as its weight variable.
const dictionary = JSON.parse(readFileSync(join(sourceDir(), 'dictionary-csv.json'), 'utf8'));
const findEntity = (entity, name) => {
  if (entity.name === name) return entity;
  for (const child of entity.entities || []) {
    const found = findEntity(child, name);
    if (found) return found;
  }
  return null;
};
findEntity(dictionary.root, 'HOUSEHOLD').weightVar = 'FACTOR';
writeFileSync(join(sourceDir(), 'dictionary-weighted.json'), JSON.stringify(dictionary, null, 2));
const configuration = JSON.parse(readFileSync(join(sourceDir(), 'create-csv.json'), 'utf8'));
configuration.database.name = 'census_weighted';
writeFileSync(join(sourceDir(), 'create-weighted.json'), JSON.stringify(configuration, null, 2));
create('dictionary-weighted.json', 'create-weighted.json');
