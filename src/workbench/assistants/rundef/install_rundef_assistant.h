#pragma once

// Makes the program editor's RUNDEF requests open the RUNDEF assistant.
void installRundefAssistant();
