#pragma once
// The advertisement of the About box in its three languages. The French one is the template's
// text, on four lines; the English and Spanish ones are single paragraphs that the label wraps.
// Each ends with the contact address.

#include "platform/text/Cp1252.h"

#include <string_view>

inline constexpr std::string_view kFrenchAdvertisement = "Vous désirez faire corriger vos copies ?\n"
                                                         "Notre logiciel Pellago est là pour ça !\n"
                                                         "Pour plus d'informations, envoyez nous un mail à\n"
                                                         "contact@example.org"_w1252;

inline constexpr std::string_view kEnglishAdvertisement
    = "You want to make somebody correct your papers ? Our software Pellago is here to do this task ! "
      "For more information, send us an Email to contact@example.org";

inline constexpr std::string_view kSpanishAdvertisement
    = "¿ Quieres que alguien corrija tus copias ? Nuestro programa Pellago existe precisamente para cumplir "
      "esta tarea. Para obtener más información, mándanos un correo electrónico a contact@example.org"_w1252;
