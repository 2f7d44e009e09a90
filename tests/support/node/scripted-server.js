// A Socket.IO server that does as it is told and reports what it hears, one JSON line each way. See ScriptedServer.h.
const { createServer } = require("node:http");
const { createInterface } = require("node:readline");
const { Server } = require("socket.io");

const { port = 0, stream = 0, blockUpgrades = false, ...options } = JSON.parse(process.argv[2]);
const report = (name, payload) => console.log(JSON.stringify({ name, payload }));

const http = createServer();
const io = new Server(http, options);
if (blockUpgrades) http.removeAllListeners("upgrade").on("upgrade", (request, socket) => socket.destroy());

io.on("connection", (socket) => {
    report("$connected", socket.conn.transport.name);
    socket.conn.on("upgrade", (transport) => report("$upgraded", transport.name));
    socket.conn.on("heartbeat", () => report("$pong"));
    socket.on("disconnect", (reason) => report("$disconnected", reason));
    socket.onAny((name, payload) => (name === "echo" ? socket.emit(name, payload) : report(name, payload)));

    // Counts from 0 for as long as the client stays.
    let count = 0;
    const counting = stream && setInterval(() => socket.emit("count", count++), stream);
    socket.on("disconnect", () => clearInterval(counting));
});

createInterface({ input: process.stdin })
    .on("line", (line) => {
        const { emit, raw, bytes, drop } = JSON.parse(line);
        for (const socket of io.sockets.sockets.values()) {
            if (emit) socket.emit(...emit);
            if (bytes) socket.emit(bytes, Buffer.from([1, 2, 3]));
            if (raw) socket.conn.write(raw);
            if (drop) socket.conn.close();
        }
    })
    .on("close", () => process.exit());

http.listen(port, "127.0.0.1", () => console.log(String(http.address().port)));
