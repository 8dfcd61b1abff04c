#pragma once

// Makes the program editor's EXECUTE requests open the EXECUTE assistant.
void installExecuteAssistant();
