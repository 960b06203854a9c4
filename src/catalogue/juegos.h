// The catalogue store: every game of the game list and every QMX machine, with
// their alternative versions, and the accessors that resolve the version chosen
// in the main window. Filled once per run; owned by the catalogue module.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct tipo_ref {
    int32_t nref = 0; // bits 0-15: index into games_final_ref; 16-23: language
    bool mal = false;
    uint8_t zip = 0;

    bool operator==(const tipo_ref&) const = default;
};

struct tipo_final {
    QString nombre;
    QString dir;
    QString exec;
    bool loadfix = false;
    QString params;
    QString exec_pre;
    QString exec_post;
    QString segundo_disco;
    QString tercer_disco;
    QString cuarto_disco;
    int32_t ciclos = 0;
    QString grafica;
    QString extra_param;
    QString mapper;
    bool gus = false;
    bool gunstick = false;
    bool scumm = false;
    QString cdrom;
    int32_t memoria = 0;
    QString setup;
    uint8_t zip = 0; // 0 unpacked folder, 1 ZIP archive, 2 RAR archive
    QString year;
    QString company;
    QString manual;
    QString map;
    QString guia;
    QString image_name;
    int32_t tipo = 0;
    QString mensaje;
    bool mal = false;              // the game's files are not present
    std::array<tipo_ref, 5> ref{}; // slots 1..4 are used; element 0 stays empty
    uint8_t motor = 0;
    uint32_t crc32 = 0;

    bool operator==(const tipo_final&) const = default;
};

struct tipo_games_ref {
    QString nombre_original;
    QString nombre;
    QString dir;
    QString exec;
    QString exec_pre;
    QString segundo_disco;
    int32_t ciclos = 0;
    QString grafica;
    QString mapper;
    QString manual;
    QString guia;
    QString setup;
    QString image_alt;
    QString mensaje;
    uint32_t crc32 = 0;

    bool operator==(const tipo_games_ref&) const = default;
};

inline constexpr int max_juegos = 2000;

// System numbers (tipo_final.motor, tipo_config.motor).
enum : int {
    motor_msdos_ = 0,
    motor_scummvm = 1,
    motor_apple = 2,
    motor_atari800 = 3,
    motor_amiga = 4,
    motor_atarise = 5,
    motor_win98 = 6,
    motor_win3 = 7,
    motor_segasaturn = 8,
    motor_snes = 9,
    motor_n64 = 10,
    motor_qmx = 255,
};

inline constexpr int32_t nref_indice = 0xFFFF;
inline constexpr int32_t nref_idioma = 0xFF0000;
inline constexpr int32_t nref_no_scummvm = 0x800000;

extern std::array<tipo_final, max_juegos> games_final;
extern int32_t total_juegos;
extern std::array<int32_t, max_juegos> orden_games;
extern std::vector<tipo_games_ref> games_final_ref;

extern int32_t total_msdos, total_scumm, total_apple, total_atari800, total_amiga, total_atarise,
    total_win98, total_win3, total_segasaturn, total_snes, total_n64, total_qmx;

// Empties the store (program start; tests).
void vaciar_catalogo();
// Sets the twelve per-system counters to 0.
void poner_contadores_a_cero();

// Version-aware accessors. They read the slot that the version selector's item
// stands for (opciones.version); juego_exec takes the slot as its second
// argument. A game has alternatives when its slot 1 is filled; only then does
// a slot 1..4 choose a version. The version's dir, setup, mapper, mensaje,
// segundo_disco, manual, guia and crc32 replace the game's even when empty or
// 0; its exec, exec_pre, grafica, image_alt and ciclos only when set. The
// light-gun build is for the game itself only. A slot whose index is past the
// version list reads as an empty version.
bool juego_tiene_alternativas(int i);
bool juego_mal(int i);
uint8_t juego_es_zip(int i);
QString juego_dir(int i);
QString juego_setup(int i);
QString juego_mapper(int i);
QString juego_mensaje(int i);
QString juego_segundo_disco(int i);
QString juego_manual(int i);
QString juego_guia(int i);
uint32_t juego_crc32(int i);
QString juego_exec(int i, int v);
// The start file of version v of a game record g whose alternative records
// are refs, as juego_exec gives it for a game in the store (a list not yet in
// the store is checked with it).
QString exec_de_version(const tipo_final& g, const std::vector<tipo_games_ref>& refs, int v);
QString juego_exec_pre(int i);
QString juego_grafica(int i);
QString juego_imagen(int i);
int32_t juego_ciclos(int i);
bool juego_gunstick(int i);

// A game's fields as the version chosen in the main window makes them: what
// the accessors above answer for it, read once.
struct tipo_version_juego {
    QString dir, exec, exec_pre, setup, mapper, mensaje, segundo_disco, grafica;
    int32_t ciclos = 0;
    bool gunstick = false;
    uint8_t es_zip = 0;
};
tipo_version_juego version_juego(int i);

// Catalogue index on the main grid's current row, -1 when none.
int numero_juego();

// Sets orden_games to the stable ordinal order of the names.
void ordenar_juegos();
