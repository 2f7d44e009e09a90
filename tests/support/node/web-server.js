// A web server with one path for each thing that can happen to a request. It prints its port, and "gone" for each
// unanswered request whose client leaves.
const http = require("node:http");
const https = require("node:https");
const { execFileSync } = require("node:child_process");

async function mirror(request, response) {
    const body = Buffer.concat(await request.toArray()).toString("latin1");
    response.end(JSON.stringify({ method: request.method, url: request.url, type: request.headers["content-type"], body }));
}

function serve(request, response) {
    const [, route, value] = request.url.split("/");
    if (route === "status") response.writeHead(Number(value)).end("Sorry");
    else if (route === "bytes") response.end(Buffer.alloc(Number(value)));
    else if (route === "redirect") response.writeHead(302, { location: decodeURIComponent(value) }).end();
    else if (route === "cut") response.writeHead(200, { "content-length": 100 }).write("half", () => response.destroy());
    else if (route === "hang") response.on("close", () => console.log("gone")), console.log("waiting");
    else mirror(request, response);
}

function selfSigned() {
    const command = "req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj /CN=127.0.0.1 -keyout - -out -";
    const pem = execFileSync("openssl", command.split(" "), { stdio: ["ignore", "pipe", "ignore"] });
    return { key: pem, cert: pem };
}

const server = process.argv[2] === "https" ? https.createServer(selfSigned(), serve) : http.createServer(serve);
server.listen(0, "127.0.0.1", () => console.log(String(server.address().port)));
