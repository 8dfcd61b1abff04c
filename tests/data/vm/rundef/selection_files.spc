RUNDEF
  SELECTION "first.json"
  SELECTION "second.json"
