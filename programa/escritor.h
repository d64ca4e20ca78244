#pragma once
// What the game needs to write files without making the player wait: jobs run in order, apart
// from the program's thread. The Qt binding runs them on a thread of its own; the tests, at once.
#include <functional>
#include <optional>
#include <string>

namespace garrofo {

struct Programa;

class Escritor {
public:
    using Trabajo = std::function<std::optional<std::string>()>;  // why it failed, or nothing
    using Hecho = std::function<void(Programa&, const std::optional<std::string>&)>;

    virtual ~Escritor() = default;
    // Queues `trabajo`; `hecho` later gets its answer on the program's thread, as an event.
    virtual void Encargar(Trabajo trabajo, Hecho hecho) = 0;
    // Returns once every job queued so far has run.
    virtual void Esperar() = 0;
};

}  // namespace garrofo
