#pragma once
// The flags of the language dialog, registered by each program beside its own pictures.

void RegisterLanguageDialogResources();
