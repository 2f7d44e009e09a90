// The real Socket.IO client on strings: each line of input, ["event", payload], is sent, and each event that arrives is
// printed in the same form.
// usage: node puppet-client.js URL TRANSPORT[,TRANSPORT]
const readline = require("node:readline");
const { io } = require("socket.io-client");

const [url, transports] = process.argv.slice(2);
const print = (event, payload = {}) => console.log(JSON.stringify([event, payload]));

const socket = io(url, { transports: transports.split(","), reconnection: false });
socket.io.engine.on("upgrade", () => print("upgraded"));
socket.on("disconnect", () => print("disconnect"));
socket.on("connect_error", (error) => print("connect_error", { message: error.message }));
socket.onAny(print);

readline
  .createInterface({ input: process.stdin })
  .on("line", (line) => socket.emit(...JSON.parse(line)))
  .on("close", () => process.exit());
