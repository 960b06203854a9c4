// The contact marquee's tests start from the first frame in Spanish, with a
// support address of the length the texts are made for.
#pragma once

#include "i18n/idiomas.h"
#include "i18n/marquesina.h"
#include "settings/config.h"

#include <QString>
#include <gtest/gtest.h>

// An address of 19 characters, the length the spaces of the texts are made for.
inline const QString direccion = "contacto@tarnyx.net";

class Marquesina : public testing::Test {
protected:
    void SetUp() override {
        correo_soporte = direccion;
        contact_pos = 1;
        idioma_ind = idioma_espanol;
    }
    void TearDown() override {
        contact_pos = 1;
        idioma_ind = idioma_espanol;
    }
};
