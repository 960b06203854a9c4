// The local HTTPS download server. It speaks the launcher's server API from a
// folder of plain files, so tests, benchmarks and the demo need no outside
// service:
//
//   cuentas.txt     one account per line: name, a space, and the SHA-256 of
//                   its password in hexadecimal ("#" starts a comment)
//   descargas/      the files served by GET /tarnyx/download/<name>
//   version.txt     the game-list version given by GET //api/version
//   crc.txt         one package per line: folder name, a space, its main
//                   file's CRC-32 in decimal, given by GET //api/crc/<name>
//
// Files are read at each request, so a test may change them between calls.
// A download carries the file's validators (a strong ETag made of its size
// and time of change, and Last-Modified) and answers a single "Range" with
// 206 and "Content-Range", unless an "If-Range" names another state of the
// file (then the whole file, 200). Tests can also queue scripted replies for
// a path (status, body, a connection closed half-way) and read back every
// request received.
#pragma once

#include "certificado_prueba.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class SSLServer;
struct Request;
struct Response;
} // namespace httplib

struct tipo_respuesta_guion {
    int estado = 200;
    std::string cuerpo;
    std::string tipo = "application/json";
    // Serve this file (relative to the folder) as the body instead of cuerpo.
    std::string fichero;
    // Close the connection once this many body bytes are sent; the reply
    // still announces the whole length. Negative: send everything.
    int64_t cortar_tras = -1;
    // A slow server: the body goes out in pieces of this many bytes with a
    // pause before each, its length not announced (0: all at once).
    size_t trozo = 0;
    int pausa_ms = 0;
    // Served by the folder's own logic (its validators, its ranges), only
    // cut after cortar_tras bytes; the fields above do not apply.
    bool de_carpeta = false;
};

struct tipo_peticion {
    std::string metodo;
    std::string ruta; // as received, before any decoding
    std::multimap<std::string, std::string> cabeceras;
    std::string cuerpo;
    // The client's port: requests that share it came over one connection.
    int puerto_cliente = 0;
    std::string cabecera(const std::string& nombre) const;
};

class TServidorDescargas {
public:
    // Serves the given folder with a certificate made for this run.
    explicit TServidorDescargas(std::filesystem::path carpeta,
                                tipo_certificado certificado_tls = crear_certificado());
    ~TServidorDescargas();
    TServidorDescargas(const TServidorDescargas&) = delete;
    TServidorDescargas& operator=(const TServidorDescargas&) = delete;

    // Starts listening on 127.0.0.1 (port 0: any free port). Returns the port.
    int iniciar(int puerto = 0, const std::string& direccion = "127.0.0.1");
    void parar();

    int puerto() const { return puerto_; }
    std::string url_base() const; // "https://127.0.0.1:<port>"
    const std::filesystem::path& carpeta() const { return carpeta_; }
    const tipo_certificado& certificado() const { return certificado_; }
    // Writes the certificate (not the key) as PEM to a file, for the client.
    void guardar_certificado(const std::filesystem::path& fichero) const;

    // Seconds a new session token stays valid.
    void duracion_sesion(int segundos) { duracion_ = segundos; }
    // Ends every open session at once, as if they had all expired.
    void caducar_sesiones();
    int sesiones_abiertas() const;

    // A server that ignores "Range" (and says so by not sending
    // "Accept-Ranges"): every download is the whole file, 200.
    void aceptar_rangos(bool si) { rangos_ = si; }
    // At most this many bytes a second for each download (0: no limit), so
    // that a person can stop the server half-way through one.
    void limitar_velocidad(int64_t bytes_por_segundo) { velocidad_ = bytes_por_segundo; }

    // Queues a reply for the next request with this method and path (each
    // queued reply answers one request, before the folder's own logic).
    void guion(const std::string& metodo, const std::string& ruta, tipo_respuesta_guion r);
    std::vector<tipo_peticion> peticiones() const;
    void olvidar_peticiones();

    // Helpers for writing the folder.
    static std::string sha256_hex(const std::string& texto);
    void anadir_cuenta(const std::string& usuario, const std::string& password) const;

private:
    struct sesion {
        std::string usuario;
        std::chrono::steady_clock::time_point caduca;
    };
    void instalar_rutas();
    bool comprobar_cuenta(const std::string& usuario, const std::string& password) const;
    bool sesion_valida(const std::string& autorizacion);
    void servir_descarga(const httplib::Request& req, httplib::Response& res,
                         const std::filesystem::path& fichero, int64_t cortar_tras);

    std::filesystem::path carpeta_;
    tipo_certificado certificado_;
    std::unique_ptr<httplib::SSLServer> servidor_;
    std::thread hilo_;
    int puerto_ = 0;
    int duracion_ = 3600;
    std::atomic<bool> rangos_{true};
    std::atomic<int64_t> velocidad_{0};
    // Set while stopping: transfers under way are cut, as when a server goes
    // down, instead of being waited for.
    std::shared_ptr<std::atomic<bool>> parando_ = std::make_shared<std::atomic<bool>>(false);

    mutable std::mutex mutex_;
    std::map<std::string, sesion> sesiones_;
    std::map<std::string, std::deque<tipo_respuesta_guion>> guiones_;
    std::vector<tipo_peticion> peticiones_;
};
