#pragma once

#include "platform/assets/blueprints.h"
#include "platform/scene/action.h"
#include "platform/scene/node.h"

namespace platform {

// Makes the nodes of one blueprint and binds their components.
class Builder {
public:
    // Fills `root`, a new node. Throws ContentError, and then nothing of it has woken.
    Builder(const Blueprint& blueprint, Node& root);

    // Runs Awake and OnEnable of every component, in tree order.
    void Wake();

    // The fitting nodes of that name, in tree order: those below `near` and of its scope if there are any, else those
    // below it, else those of its scope, else all.
    std::vector<Node*> FindNamed(std::string_view name, const Node& near, Scope scope, bool (*fits)(Node&)) const;
    // Handlers are known only when every component is bound.
    void ConnectLater(Action& action, const Node& from, const Attribute& call);

private:
    struct MadeNode {
        Node* node;
        Scope scope;
    };
    struct MadeComponent {
        Component* component;
        const ComponentBlueprint* markup;
    };
    struct Connection {
        Action* action;
        const Node* from;
        const Attribute* call;
    };

    void Make(const Blueprint& blueprint, Node& node);

    std::vector<MadeNode> _nodes;
    std::vector<MadeComponent> _components;
    std::vector<Connection> _connections;
};

}  // namespace platform
