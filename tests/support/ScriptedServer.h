#pragma once

#include "engine/data/Json.h"
#include "support/ChildProcess.h"

/// The real socket.io server from npm, on loopback. It sends what the test tells it to, and answers "echo" in kind.
/// Besides its clients' events it hears "$connected" and "$upgraded" (with the transport), "$pong" and "$disconnected".
class ScriptedServer {
public:
    struct Heard {
        std::string name;
        Json payload;
    };

    /// `options` are socket.io's own, and "blockUpgrades", and "stream": the milliseconds between "count" events.
    explicit ScriptedServer(std::string_view options = "{}") : options(Json::Parse(options)) { Start(); }

    /// After a Kill, on the same port.
    void Start();
    void Kill() { process.reset(); }
    /// Its connections stay open, and silent.
    void Freeze() { process->Signal(SIGSTOP); }
    void Thaw() { process->Signal(SIGCONT); }

    /// "host:port".
    std::string Address() const { return "127.0.0.1:" + options.At("port").Text(); }

    // To every client.
    void Emit(const std::string& name, Json payload) { Tell("emit", Json::Array{name, std::move(payload)}); }
    /// The text of a Socket.IO packet, unchecked.
    void SendRaw(const std::string& packet) { Tell("raw", packet); }
    /// An event whose argument is a few bytes, which go as a binary attachment.
    void EmitBytes(const std::string& name) { Tell("bytes", name); }
    void DropClients() { Tell("drop", true); }

    /// Everything so far, oldest first.
    const std::vector<Heard>& All();
    std::vector<Json> Payloads(const std::string& name);
    std::size_t Count(const std::string& name) { return Payloads(name).size(); }

private:
    void Tell(const char* command, Json value);

    Json options;
    std::optional<ChildProcess> process;
    std::vector<Heard> heard;
};
