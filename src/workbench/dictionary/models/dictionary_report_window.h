#pragma once

// Fills the shell's factory of the dictionary report: the variables report on the open dictionary.
// Nothing is made while no dictionary is open.
void installDictionaryReportWindow();
