#pragma once

// Makes the program editor's DEFINE assistant requests open a DefineAssistantWindow.
void installDefineAssistant();
