#pragma once

#include <string>

namespace Velmora::Tools {

// The default decimal text of a number in log and assertion messages and in the text form of
// filters: the shortest digits that read back to the same value, written plainly ("2", "0.5",
// "-3.25") for exponents from -4 to 14 and as "1.5E-05" or "1E+15" beyond.
class NumberText {
public:
    static std::string Double(double _value);
    static std::string Float(float _value);
};

}  // namespace Velmora::Tools
