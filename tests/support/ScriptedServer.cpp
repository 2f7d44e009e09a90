/*
 * Runs the server as a Node child process and talks to it in lines of JSON, one command or report
 * to a line.
 */
#include "support/ScriptedServer.h"

void ScriptedServer::Start() {
    process.emplace(std::vector<std::string>{"node", BuildPath("node/scripted-server.js"), options.Text()});
    // The first line it prints is its port. Kept in the options, it makes a later Start ask for
    // the same one.
    options.Set("port", Json::Parse(process->AwaitLine()));
}

void ScriptedServer::Tell(const char* command, Json value) {
    process->WriteLine(Json(Json::Members{{command, std::move(value)}}).Text());
}

const std::vector<ScriptedServer::Heard>& ScriptedServer::All() {
    // Reports are collected only on request; those already heard outlast a Kill.
    while (const auto line = process ? process->TakeLine() : std::nullopt) {
        const Json report = Json::Parse(*line);
        heard.push_back({report.At("name").AsString(), report.Find("payload") ? report.At("payload") : Json()});
    }
    return heard;
}

std::vector<Json> ScriptedServer::Payloads(const std::string& name) {
    std::vector<Json> payloads;
    for (const Heard& each : All())
        if (each.name == name) payloads.push_back(each.payload);
    return payloads;
}
