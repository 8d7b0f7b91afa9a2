#pragma once
// Refuses a second running copy of the program on the same data folder.

#include <QLockFile>
#include <QString>
#include <memory>

class SingleInstance {
public:
    // Takes the lock for the data folder; `isFirst()` tells whether no other copy holds it.
    explicit SingleInstance(const QString& dataFolder);
    bool isFirst() const { return first_; }

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};
