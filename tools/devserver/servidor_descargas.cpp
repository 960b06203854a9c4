/*
 * Implements the local HTTPS download server. instalar_rutas sends every GET and POST to one
 * handler. The handler logs the request, then uses the next queued scripted reply for its method
 * and path if there is one. Otherwise it answers login, logout, download, version and CRC queries
 * from files in the folder, read afresh each time. A login creates a random bearer token kept in
 * sesiones_ with an expiry, and each download must present one. A download passes through
 * servir_descarga, which adds validators and handles a single range, and then servir_fichero
 * streams the bytes. mutex_ guards the sessions, the scripts and the request log, which tests
 * touch from another thread while requests arrive.
 */
#include "servidor_descargas.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Trims whitespace from both ends; the unsigned char cast keeps isspace defined for bytes above
// 127, and an all-space string gives an empty result.
std::string recortar(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// Reads the whole file as bytes; a missing or unreadable file gives an empty string, which callers
// treat as absent or as holding no pairs.
std::string leer_texto(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f)
        return {};
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Lines of "name value" pairs; "#" starts a comment.
std::map<std::string, std::string> leer_pares(const fs::path& fichero) {
    std::map<std::string, std::string> pares;
    std::istringstream texto(leer_texto(fichero));
    std::string linea;
    while (std::getline(texto, linea)) {
        linea = recortar(linea);
        if (linea.empty() || linea[0] == '#')
            continue;
        // The name ends at the first space or tab, and the trimmed rest is the value, so "user
        // abc " gives user with abc; a line with no value is skipped.
        size_t espacio = linea.find_first_of(" \t");
        if (espacio == std::string::npos)
            continue;
        // A later line with the same name overwrites an earlier one.
        pares[linea.substr(0, espacio)] = recortar(linea.substr(espacio + 1));
    }
    return pares;
}

std::string escapar_json(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '"' || c == '\\')
            r += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            r += buf;
        } else {
            r += c;
        }
    }
    return r;
}

// Shape of every plain reply and error: {"ok":true or false,"mensaje":"..."}.
std::string mensaje_json(bool ok, const std::string& mensaje) {
    return std::string("{\"ok\":") + (ok ? "true" : "false") + ",\"mensaje\":\"" +
           escapar_json(mensaje) + "\"}";
}

// A download name may name a file below descargas/ and nothing else.
bool nombre_seguro(const std::string& nombre) {
    // Refuses absolute paths (a leading slash or backslash) and any colon, which also rules out
    // drive letters.
    if (nombre.empty() || nombre[0] == '/' || nombre[0] == '\\' ||
        nombre.find(':') != std::string::npos)
        return false;
    std::string parte;
    std::istringstream partes(nombre);
    // Each slash-separated part must be non-empty and not . or .., so a//b and ../x are refused
    // while sub/file.bin passes.
    while (std::getline(partes, parte, '/'))
        if (parte == ".." || parte == "." || parte.empty())
            return false;
    return true;
}

// Builds a session token from 24 random bytes from OpenSSL, written as 48 lowercase hex
// characters; if the generator fails, it throws rather than returning a token.
std::string token_nuevo() {
    unsigned char bytes[24];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("no random bytes for a token");
    static const char hex[] = "0123456789abcdef";
    std::string r;
    for (unsigned char b : bytes) {
        r += hex[b >> 4];
        r += hex[b & 15];
    }
    return r;
}

// How a file is sent: which bytes, cut where, how fast.
struct tipo_envio {
    // Offset in the file where the body starts.
    uint64_t desde = 0;
    int64_t largo = -1; // -1: to the end
    // Close the connection once this many body bytes are sent (-1: never).
    int64_t cortar_tras = -1;
    int64_t bytes_por_segundo = 0; // 0: as fast as it goes
    // Stop flag shared with the server; parar sets it so providers still sending return false.
    std::shared_ptr<std::atomic<bool>> parando;
};

// Streams a file (or part of it) without holding it in memory: the
// benchmark serves a whole gibibyte this way.
void servir_fichero(httplib::Response& res, const fs::path& fichero, const std::string& tipo,
                    const tipo_envio& envio) {
    // Held by a shared pointer so the provider lambda, which httplib calls after this function
    // returns, owns the open file; the deleter closes it when the last copy goes.
    auto f = std::shared_ptr<std::FILE>(std::fopen(fichero.c_str(), "rb"), [](std::FILE* p) {
        if (p)
            std::fclose(p);
    });
    if (!f) {
        res.status = 404;
        res.set_content(mensaje_json(false, "Fichero no encontrado"), "application/json");
        return;
    }
    std::error_code ec;
    const uint64_t tamano = fs::file_size(fichero, ec);
    // Body length is either the explicit range length or from desde to the end; for example, a
    // 1000-byte file with desde 200 gives 800.
    const uint64_t largo = envio.largo >= 0 ? uint64_t(envio.largo) : tamano - envio.desde;
    // Start time of a paced transfer, shared by every call of the provider and set when body
    // offset 0 is requested.
    const auto inicio = std::make_shared<std::chrono::steady_clock::time_point>();
    res.set_content_provider(
        size_t(largo), tipo, [f, envio, inicio](size_t desde, size_t n, httplib::DataSink& sink) {
            const int64_t cortar_tras = envio.cortar_tras;
            if (cortar_tras >= 0 && int64_t(desde) >= cortar_tras)
                return false; // drops the connection mid-body
            if (envio.parando && *envio.parando)
                return false;
            // One 1 MiB read buffer per server thread, reused across calls and transfers.
            static thread_local std::vector<char> buf(1 << 20);
            size_t pedir = std::min(n, buf.size());
            // Never reads past the cut point. With cortar_tras 100, exactly 100 bytes go out, and
            // the call at offset 100 then drops the connection.
            if (cortar_tras >= 0)
                pedir = std::min(pedir, size_t(cortar_tras - int64_t(desde)));
            if (envio.bytes_por_segundo > 0) {
                // Paced from the first byte: each piece waits for its time.
                if (desde == 0)
                    *inicio = std::chrono::steady_clock::now();
                // Pieces are capped at 64 KiB so the pacing works in small steps.
                pedir = std::min<size_t>(pedir, 64 * 1024);
                // Each piece is due when desde bytes would have been sent at the set rate. At
                // 1,000,000 bytes a second, the piece at offset 500000 waits until 0.5 s after the
                // start.
                const auto llega =
                    *inicio + std::chrono::microseconds(
                                  int64_t(double(desde) * 1e6 / double(envio.bytes_por_segundo)));
                // Waits in 5 ms steps so that a stop or a departed client is noticed quickly.
                while (std::chrono::steady_clock::now() < llega) {
                    if (*envio.parando || !sink.is_writable())
                        return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
            // Seeks on every call because httplib supplies the offsets; envio.desde shifts them to
            // the range start in the file.
            if (std::fseek(f.get(), long(envio.desde + desde), SEEK_SET) != 0)
                return false;
            size_t leidos = std::fread(buf.data(), 1, pedir, f.get());
            // A read of zero bytes, as at the end of a shrunken file, ends the transfer instead of
            // looping.
            if (leidos == 0)
                return false;
            return sink.write(buf.data(), leidos);
        });
}

// The validators of a file as it is now: a strong ETag of its size and time
// of change, and that time as an HTTP date.
struct tipo_validadores {
    std::string etag;
    std::string modificado;
};

// Both validators come from the same size and write time, so a change to either gives a new ETag.
tipo_validadores validadores_de(const fs::path& fichero) {
    using namespace std::chrono;
    std::error_code ec;
    const uint64_t tamano = fs::file_size(fichero, ec);
    const fs::file_time_type cuando = fs::last_write_time(fichero, ec);
    char etag[64];
    // The ETag is the size and the raw file-clock tick count, both in hex, inside quotes; a
    // 4096-byte file gives "1000-" followed by the ticks.
    std::snprintf(etag, sizeof etag, "\"%llx-%llx\"", static_cast<unsigned long long>(tamano),
                  static_cast<unsigned long long>(cuando.time_since_epoch().count()));
    static const char* const dias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Converts to the system clock and splits the time into day and time of day for an HTTP date;
    // c_encoding counts Sunday as 0, matching dias.
    const auto segundos = floor<seconds>(file_clock::to_sys(cuando));
    const auto dia = floor<days>(segundos);
    const year_month_day f{dia};
    const hh_mm_ss h{segundos - dia};
    char fecha[40];
    std::snprintf(fecha, sizeof fecha, "%s, %02u %s %04d %02d:%02d:%02d GMT",
                  dias[weekday(dia).c_encoding()], unsigned(f.day()),
                  meses[unsigned(f.month()) - 1], int(f.year()), int(h.hours().count()),
                  int(h.minutes().count()), int(h.seconds().count()));
    return {etag, fecha};
}

// One range of the form "bytes=N-" or "bytes=N-M"; anything else (several
// ranges, a suffix) is ignored and the whole file sent, as HTTP allows.
bool leer_rango(const std::string& cabecera, uint64_t& desde, std::optional<uint64_t>& hasta) {
    const std::string prefijo = "bytes=";
    if (cabecera.compare(0, prefijo.size(), prefijo) != 0)
        return false;
    const std::string r = cabecera.substr(prefijo.size());
    const size_t guion = r.find('-');
    // Refuses a missing dash, a leading dash (a suffix such as bytes=-500), any character other
    // than digits and dashes (so the commas of several ranges), and a second dash.
    if (guion == 0 || guion == std::string::npos ||
        r.find_first_not_of("0123456789-") != std::string::npos ||
        r.find('-', guion + 1) != std::string::npos)
        return false;
    // bytes=100- sets desde 100 and leaves hasta empty; bytes=100-199 also sets hasta 199.
    desde = std::stoull(r.substr(0, guion));
    if (guion + 1 < r.size())
        hasta = std::stoull(r.substr(guion + 1));
    // A reversed range such as bytes=200-100 counts as unreadable, so the whole file is sent.
    return !hasta || *hasta >= desde;
}

// Sends the body a piece at a time, pausing before each piece, without
// announcing its length (chunked); stops when the client has gone.
void servir_despacio(httplib::Response& res, std::string cuerpo, const std::string& tipo,
                     size_t trozo, int pausa_ms) {
    // Moves the body into shared storage so the chunked provider owns it after this call returns.
    auto datos = std::make_shared<std::string>(std::move(cuerpo));
    res.set_chunked_content_provider(
        tipo, [datos, trozo, pausa_ms](size_t desde, httplib::DataSink& sink) {
            // Here desde counts the bytes already written, and at the end done() closes the
            // chunked stream. With trozo 10 and a 25-byte body, pieces of 10, 10 and 5 bytes go
            // out, each after pausa_ms.
            if (desde >= datos->size()) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(pausa_ms));
            // Checked after the pause so that a client who left during it ends the transfer.
            if (!sink.is_writable())
                return false;
            return sink.write(datos->data() + desde, std::min(trozo, datos->size() - desde));
        });
}

// Without a cut, the body goes out normally. With a cut, the full length is still announced but
// writing stops at cortar_tras, so the client sees a short body and a closed connection.
void servir_cuerpo(httplib::Response& res, std::string cuerpo, const std::string& tipo,
                   int64_t cortar_tras) {
    if (cortar_tras < 0) {
        res.set_content(cuerpo, tipo);
        return;
    }
    auto datos = std::make_shared<std::string>(std::move(cuerpo));
    res.set_content_provider(
        datos->size(), tipo,
        [datos, cortar_tras](size_t desde, size_t largo, httplib::DataSink& sink) {
            if (int64_t(desde) >= cortar_tras)
                return false;
            // For example, with a 50-byte body and cortar_tras 20, 20 bytes are written and the
            // next call, at offset 20, returns false.
            size_t n = std::min(largo, size_t(cortar_tras) - desde);
            return sink.write(datos->data() + desde, n);
        });
}

} // namespace

// Compares header names without regard to case; the first match in the multimap's key order wins,
// and a missing header gives an empty string.
std::string tipo_peticion::cabecera(const std::string& nombre) const {
    for (const auto& [k, v] : cabeceras) {
        if (k.size() == nombre.size() &&
            std::equal(k.begin(), k.end(), nombre.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    }
    return {};
}

TServidorDescargas::TServidorDescargas(fs::path carpeta, tipo_certificado certificado)
    : carpeta_(std::move(carpeta)), certificado_(std::move(certificado)) {}

// Stops the server and joins its thread before the members go away.
TServidorDescargas::~TServidorDescargas() {
    parar();
}

std::string TServidorDescargas::url_base() const {
    return "https://127.0.0.1:" + std::to_string(puerto_);
}

// Truncates any existing file; a failed write throws with the path.
void TServidorDescargas::guardar_certificado(const fs::path& fichero) const {
    std::ofstream f(fichero, std::ios::binary | std::ios::trunc);
    f << certificado_.cert_pem;
    if (!f)
        throw std::runtime_error("cannot write " + fichero.string());
}

// Produces the hex form stored in cuentas.txt: the 32 bytes of the digest become 64 lowercase hex
// characters.
std::string TServidorDescargas::sha256_hex(const std::string& texto) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int largo = 0;
    EVP_Digest(texto.data(), texto.size(), md, &largo, EVP_sha256(), nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string r;
    for (unsigned i = 0; i < largo; ++i) {
        r += hex[md[i] >> 4];
        r += hex[md[i] & 15];
    }
    return r;
}

void TServidorDescargas::anadir_cuenta(const std::string& usuario,
                                       const std::string& password) const {
    // Appends, so two calls for one name leave two lines, and leer_pares then keeps the later one.
    std::ofstream f(carpeta_ / "cuentas.txt", std::ios::binary | std::ios::app);
    f << usuario << ' ' << sha256_hex(password) << '\n';
}

bool TServidorDescargas::comprobar_cuenta(const std::string& usuario,
                                          const std::string& password) const {
    auto cuentas = leer_pares(carpeta_ / "cuentas.txt");
    auto it = cuentas.find(usuario);
    // Rereads cuentas.txt on every check; an empty user name is always refused.
    return it != cuentas.end() && !usuario.empty() && it->second == sha256_hex(password);
}

// Expects exactly "Bearer <token>", with a case-sensitive prefix. An expired token is erased only
// when it is presented, so sesiones_abiertas still counts stale tokens until then.
bool TServidorDescargas::sesion_valida(const std::string& autorizacion) {
    const std::string prefijo = "Bearer ";
    if (autorizacion.compare(0, prefijo.size(), prefijo) != 0)
        return false;
    std::string token = autorizacion.substr(prefijo.size());
    std::lock_guard<std::mutex> l(mutex_);
    auto it = sesiones_.find(token);
    if (it == sesiones_.end())
        return false;
    if (std::chrono::steady_clock::now() >= it->second.caduca) {
        sesiones_.erase(it);
        return false;
    }
    return true;
}

// Drops every token, so any later use of one gets 401.
void TServidorDescargas::caducar_sesiones() {
    std::lock_guard<std::mutex> l(mutex_);
    sesiones_.clear();
}

int TServidorDescargas::sesiones_abiertas() const {
    std::lock_guard<std::mutex> l(mutex_);
    return int(sesiones_.size());
}

// Scripts queue under "METHOD path" and answer first in, first out; the path is matched without
// its query string.
void TServidorDescargas::guion(const std::string& metodo, const std::string& ruta,
                               tipo_respuesta_guion r) {
    std::lock_guard<std::mutex> l(mutex_);
    guiones_[metodo + " " + ruta].push_back(std::move(r));
}

// Returns a copy taken under the lock, so the caller can read it while requests keep arriving.
std::vector<tipo_peticion> TServidorDescargas::peticiones() const {
    std::lock_guard<std::mutex> l(mutex_);
    return peticiones_;
}

void TServidorDescargas::olvidar_peticiones() {
    std::lock_guard<std::mutex> l(mutex_);
    peticiones_.clear();
}

void TServidorDescargas::instalar_rutas() {
    auto atender = [this](const httplib::Request& req, httplib::Response& res) {
        // cpp-httplib would cut every reply of known length to a requested
        // range itself, even a scripted 200 and whatever "If-Range" says:
        // the ranges are this server's to answer.
        const_cast<httplib::Request&>(req).ranges.clear();
        // The query string is dropped before scripts and routes are matched, and the log stores
        // this stripped path.
        std::string ruta = req.target.substr(0, req.target.find('?'));
        std::optional<tipo_respuesta_guion> guionizada;
        {
            std::lock_guard<std::mutex> l(mutex_);
            // Logs every request, scripted or not, with the client port so that tests can tell
            // connections apart.
            tipo_peticion p{req.method, ruta, {}, req.body, req.remote_port};
            for (const auto& [k, v] : req.headers)
                p.cabeceras.emplace(k, v);
            peticiones_.push_back(std::move(p));
            auto it = guiones_.find(req.method + " " + ruta);
            // Each scripted reply is used once; an emptied queue stays in the map, and later
            // requests fall through to the folder logic.
            if (it != guiones_.end() && !it->second.empty()) {
                guionizada = std::move(it->second.front());
                it->second.pop_front();
            }
        }
        // The cut is read before a de_carpeta script is discarded, so a folder download can still
        // be cut after that many bytes.
        const int64_t cortar_tras = guionizada ? guionizada->cortar_tras : -1;
        if (guionizada && guionizada->de_carpeta)
            guionizada.reset();
        if (guionizada) {
            res.status = guionizada->estado;
            // A file takes priority, then a slow chunked body, then a plain body. A scripted file
            // is streamed whole from byte 0 at the speed limit, with no validators or ranges.
            if (!guionizada->fichero.empty())
                servir_fichero(res, carpeta_ / guionizada->fichero, guionizada->tipo,
                               {0, -1, guionizada->cortar_tras, velocidad_, parando_});
            else if (guionizada->trozo > 0)
                servir_despacio(res, guionizada->cuerpo, guionizada->tipo, guionizada->trozo,
                                guionizada->pausa_ms);
            else
                servir_cuerpo(res, guionizada->cuerpo, guionizada->tipo, guionizada->cortar_tras);
            return;
        }

        // The queries are addressed with a doubled slash; the single form is
        // accepted too, for people trying the server by hand.
        std::string consulta = ruta;
        // Strips every extra leading slash, so ///api/version matches too. Only the API queries
        // use consulta; the tarnyx routes need the exact path.
        while (consulta.rfind("//", 0) == 0)
            consulta.erase(0, 1);

        if (req.method == "POST" && ruta == "/tarnyx/login") {
            // The body is one flat JSON object of two strings; the launcher
            // writes it itself, so a strict little reader is enough here.
            auto miembro = [&](const std::string& nombre) -> std::optional<std::string> {
                // Looks for the first "name":" exactly, with no spaces allowed. A value that is
                // not a string, or has a space after the colon, counts as missing and gives 400.
                std::string clave = "\"" + nombre + "\":\"";
                size_t i = req.body.find(clave);
                if (i == std::string::npos)
                    return std::nullopt;
                std::string valor;
                for (i += clave.size(); i < req.body.size() && req.body[i] != '"'; ++i) {
                    if (req.body[i] == '\\' && i + 1 < req.body.size()) {
                        char c = req.body[++i];
                        // Needs four characters after the u; otherwise the u itself is kept.
                        if (c == 'u' && i + 4 < req.body.size()) {
                            unsigned v = std::stoul(req.body.substr(i + 1, 4), nullptr, 16);
                            i += 4;
                            if (v < 0x80) {
                                valor += char(v);
                            } else if (v < 0x800) {
                                valor += char(0xC0 | (v >> 6));
                                valor += char(0x80 | (v & 0x3F));
                            } else {
                                valor += char(0xE0 | (v >> 12));
                                valor += char(0x80 | ((v >> 6) & 0x3F));
                                valor += char(0x80 | (v & 0x3F));
                            }
                        } else {
                            valor += c;
                        }
                    } else {
                        valor += req.body[i];
                    }
                }
                return valor;
            };
            // A value with no closing quote simply runs to the end of the body.
            auto usuario = miembro("usuario");
            auto password = miembro("password");
            if (!usuario || !password) {
                res.status = 400;
                res.set_content(mensaje_json(false, "Peticion no valida"), "application/json");
                return;
            }
            if (!comprobar_cuenta(*usuario, *password)) {
                res.status = 401;
                res.set_content(mensaje_json(false, "Usuario o password incorrectos"),
                                "application/json");
                return;
            }
            // The token is stored with an expiry duracion_ seconds from now, read at login, so a
            // later change to the duration leaves open sessions as they are.
            std::string token = token_nuevo();
            {
                std::lock_guard<std::mutex> l(mutex_);
                sesiones_[token] = {*usuario, std::chrono::steady_clock::now() +
                                                  std::chrono::seconds(duracion_)};
            }
            res.status = 200;
            res.set_content("{\"ok\":true,\"token\":\"" + token + "\",\"expiraEnSegundos\":" +
                                std::to_string(duracion_) + ",\"mensaje\":\"Sesion iniciada\"}",
                            "application/json");
        } else if (req.method == "POST" && ruta == "/tarnyx/logout") {
            std::string autorizacion = req.get_header_value("Authorization");
            if (!sesion_valida(autorizacion)) {
                res.status = 401;
                res.set_content(mensaje_json(false, "Sesion no valida"), "application/json");
                return;
            }
            {
                std::lock_guard<std::mutex> l(mutex_);
                // substr(7) drops the "Bearer " prefix that sesion_valida has just checked; a
                // second logout with the same token gets 401.
                sesiones_.erase(autorizacion.substr(7));
            }
            res.status = 200;
            res.set_content(mensaje_json(true, "Sesion cerrada"), "application/json");
        } else if (req.method == "GET" && ruta.rfind("/tarnyx/download/", 0) == 0) {
            if (!sesion_valida(req.get_header_value("Authorization"))) {
                res.status = 401;
                res.set_content(mensaje_json(false, "Sesion no valida"), "application/json");
                return;
            }
            // URL-decodes the name and turns backslashes into slashes before the check, so encoded
            // and backslash separators meet the same part rules.
            std::string nombre = httplib::detail::decode_url(
                ruta.substr(std::string("/tarnyx/download/").size()), false);
            std::replace(nombre.begin(), nombre.end(), '\\', '/');
            fs::path fichero = carpeta_ / "descargas" / nombre;
            // A refused name, a missing file and a directory all give the same 404.
            if (!nombre_seguro(nombre) || !fs::is_regular_file(fichero)) {
                res.status = 404;
                res.set_content(mensaje_json(false, "Fichero no encontrado"), "application/json");
                return;
            }
            // Here cortar_tras is -1 unless a de_carpeta script supplied it.
            servir_descarga(req, res, fichero, cortar_tras);
        } else if (req.method == "GET" && consulta == "/api/version") {
            // Drops surrounding whitespace and the trailing newline; an empty or missing
            // version.txt gives 404 with {}.
            std::string version = recortar(leer_texto(carpeta_ / "version.txt"));
            if (version.empty()) {
                res.status = 404;
                res.set_content("{}", "application/json");
                return;
            }
            res.set_content("{\"Version\":\"" + escapar_json(version) + "\"}", "application/json");
        } else if (req.method == "GET" && consulta.rfind("/api/crc/", 0) == 0) {
            std::string nombre = httplib::detail::decode_url(
                consulta.substr(std::string("/api/crc/").size()), false);
            auto crcs = leer_pares(carpeta_ / "crc.txt");
            auto it = crcs.find(nombre);
            if (it == crcs.end()) {
                res.status = 404;
                res.set_content("{}", "application/json");
                return;
            }
            // Looks the name up exactly and writes the value as a bare JSON number, as found in
            // crc.txt.
            res.set_content("{\"CRC\":" + it->second + "}", "application/json");
        } else {
            res.status = 404;
            res.set_content(mensaje_json(false, "No existe"), "application/json");
        }
    };
    // Every GET and POST path reaches the same handler; other methods are left to httplib.
    servidor_->Get(".*", atender);
    servidor_->Post(".*", atender);
}

void TServidorDescargas::servir_descarga(const httplib::Request& req, httplib::Response& res,
                                         const fs::path& fichero, int64_t cortar_tras) {
    // ETag and Last-Modified go on every download, whether the status is 200 or 206.
    const tipo_validadores v = validadores_de(fichero);
    std::error_code ec;
    const uint64_t tamano = fs::file_size(fichero, ec);
    res.set_header("ETag", v.etag);
    if (!v.modificado.empty())
        res.set_header("Last-Modified", v.modificado);
    tipo_envio envio{0, -1, cortar_tras, velocidad_, parando_};
    uint64_t desde = 0;
    std::optional<uint64_t> hasta;
    const std::string si_rango = req.get_header_value("If-Range");
    // A range of the file as it was when the client got its first part: if
    // the file changed since, the whole of it.
    const bool mismo = si_rango.empty() || si_rango == v.etag || si_rango == v.modificado;
    // With ranges turned off, no Accept-Ranges is sent and Range is ignored.
    if (rangos_) {
        res.set_header("Accept-Ranges", "bytes");
        if (mismo && leer_rango(req.get_header_value("Range"), desde, hasta)) {
            // A start at or past the end gives 416 with the size in Content-Range, as for
            // bytes=1000- on a 1000-byte file.
            if (desde >= tamano) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(tamano));
                res.set_content(mensaje_json(false, "Rango no valido"), "application/json");
                return;
            }
            // Clips an end past the file: bytes=900-5000 on a 1000-byte file sends bytes
            // 900-999/1000, a body of 100 bytes.
            const uint64_t ultimo = std::min(hasta.value_or(tamano - 1), tamano - 1);
            res.status = 206;
            res.set_header("Content-Range", "bytes " + std::to_string(desde) + "-" +
                                                std::to_string(ultimo) + "/" +
                                                std::to_string(tamano));
            envio.desde = desde;
            envio.largo = int64_t(ultimo - desde + 1);
        }
    }
    // When no range applied, envio still holds 0 and -1, so the whole file goes out with status
    // 200.
    servir_fichero(res, fichero, "application/octet-stream", envio);
}

// Stops any running server first, so one object has at most one listener.
int TServidorDescargas::iniciar(int puerto, const std::string& direccion) {
    parar();
    // Parses one PEM item from memory and gives null on failure.
    auto leer_pem = [](const std::string& pem, bool es_clave) -> void* {
        BIO* bio = BIO_new_mem_buf(pem.data(), int(pem.size()));
        void* r = es_clave
                      ? static_cast<void*>(PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr))
                      : static_cast<void*>(PEM_read_bio_X509(bio, nullptr, nullptr, nullptr));
        BIO_free(bio);
        return r;
    };
    X509* cert = static_cast<X509*>(leer_pem(certificado_.cert_pem, false));
    EVP_PKEY* clave = static_cast<EVP_PKEY*>(leer_pem(certificado_.clave_pem, true));
    // X509_free and EVP_PKEY_free accept null, so whichever item did parse is freed either way.
    if (!cert || !clave) {
        X509_free(cert);
        EVP_PKEY_free(clave);
        throw std::runtime_error("devserver: unreadable certificate or key");
    }
    *parando_ = false;
    servidor_ = std::make_unique<httplib::SSLServer>(cert, clave);
    X509_free(cert); // the server's context holds its own references
    EVP_PKEY_free(clave);
    if (!servidor_->is_valid())
        throw std::runtime_error("devserver: TLS setup failed");
    servidor_->set_tcp_nodelay(true); // small replies must not wait for an ACK
    instalar_rutas();
    // Port 0 lets httplib pick a free port and return it. A fixed port that cannot be bound gives
    // -1, and either failure throws.
    puerto_ = puerto == 0 ? servidor_->bind_to_any_port(direccion)
                          : (servidor_->bind_to_port(direccion, puerto) ? puerto : -1);
    if (puerto_ <= 0)
        throw std::runtime_error("devserver: cannot listen on " + direccion);
    // Only the raw server pointer goes to the thread; parar joins the thread before servidor_ is
    // reset.
    hilo_ = std::thread([s = servidor_.get()] { s->listen_after_bind(); });
    // The socket already listens, but stop() only works once the loop runs:
    // a server stopped before that would never end.
    while (!servidor_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return puerto_;
}

// Does nothing without a server, so the destructor and iniciar can always call it. The flag is set
// before stop() so that streams in progress return false and the listen loop can end.
void TServidorDescargas::parar() {
    if (servidor_) {
        *parando_ = true;
        servidor_->stop();
        if (hilo_.joinable())
            hilo_.join();
        servidor_.reset();
    }
}
