#pragma once

namespace Velmora {

// The gender of a person, for officers and generated names.
enum class PersonGender { Male = 0, Female = 1 };

}  // namespace Velmora
