// What a control does when it is used. BIND(form, FormMenu, OnClickPlay) makes a handler that calls the operation
// through a checked reference and carries the name "FormMenu.OnClickPlay", which the control takes on; arguments follow
// the operation and show in the name after a colon. A plain lambda is a handler without a name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

namespace dusk {

template <class Call>
struct Binding {
  std::string name;
  Call call;
};

// Takes the control's value, if it has one. An operation or a lambda that has no use for the value may leave it out.
template <class... Values>
struct Handler {
  Handler() = default;

  template <class Call>
  requires std::is_invocable_v<Call&, Values...> || std::is_invocable_v<Call&> Handler(Call call) {
    if constexpr (std::is_invocable_v<Call&, Values...>) {
      run = std::move(call);
    } else {
      run = [call = std::move(call)](Values...) mutable { call(); };
    }
  }

  template <class Call>
  Handler(Binding<Call> binding) : Handler(std::move(binding.call)) {
    name = std::move(binding.name);
  }

  std::string name;
  std::function<void(Values...)> run;
};

using Action = Handler<>;

namespace detail {

// Arguments that have no spelling, such as references, stay out of the name.
template <class T>
void AppendArgument(std::string& name, const T& argument) {
  const auto append = [&name](std::string_view text) {
    name += name.find(':') == std::string::npos ? ':' : ',';
    name += text;
  };
  if constexpr (std::is_same_v<T, bool>) {
    append(argument ? "true" : "false");
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    append(std::to_string(static_cast<long long>(argument)));
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    append(argument);
  }
}

template <class Class, class Operation, class... Arguments>
auto Bind(Ref<Class> target, std::string name, Operation operation, Arguments... arguments) {
  (AppendArgument(name, arguments), ...);
  auto call = [=](const auto&... values) -> decltype(operation(*target, arguments..., values...)) {
    operation(*target, arguments..., values...);
  };
  return Binding<decltype(call)>{std::move(name), std::move(call)};
}

}  // namespace detail
}  // namespace dusk

#define BIND(component, Class, Operation, ...)                                                                     \
  ::dusk::detail::Bind<Class>(component, #Class "." #Operation,                                                    \
                              [](auto& bound, const auto&... given) -> decltype(void(bound.Operation(given...))) { \
                                static_cast<void>(bound.Operation(given...));                                      \
                              } __VA_OPT__(, ) __VA_ARGS__)
