#pragma once

namespace Area {

class Forward;

// A singleton whose nested record comes before its Instance().
class Single {
public:
    struct Record {
        int value = 0;
    };
    static Single* Instance();
};

// A host slot the page lists.
class Host {
public:
    static void Set(Host* _host);
};

}  // namespace Area
