#pragma once
// Registers Ordalon's pictures, icon and strings with the dialog layer under the numbers of
// resource.h. The pictures are compiled into the program; run this once before any dialog opens.

void RegisterOrdalonResources();
