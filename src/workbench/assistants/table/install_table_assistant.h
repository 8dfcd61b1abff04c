#pragma once

// Registers the TABLE assistant with the shell's assistant factory.
void installTableAssistant();
