#!/bin/sh
# Checks the dynamic symbols of model_VorAdmin: its classes are exported, its error object is not.
set -u
library="$1"
symbols=$(nm -DC --defined-only "$library") || { echo "nm failed on $library"; exit 1; }
status=0
for class in TVpEntity:: TVpVariable:: MetadataVariables:: StructVariableItem:: Config:: ConfigDb:: \
             ConfigEntities:: ConfigToolsSplit:: Dictionary:: MetadataDictionary:: Datasource:: \
             TVpSourceField:: UtilFiles:: UtilStrings:: DtoReportRunCreation:: "formatMessage("; do
  if ! printf '%s\n' "$symbols" | grep -qF " $class"; then
    echo "not exported: $class"
    status=1
  fi
done
if printf '%s\n' "$symbols" | grep -q "VpErrorManager"; then
  echo "exported but internal:"
  printf '%s\n' "$symbols" | grep "VpErrorManager"
  status=1
fi
exit $status
