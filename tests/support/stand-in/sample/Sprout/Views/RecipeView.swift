struct RecipeView: View {
    var body: some View { Text("Lemon Basil Pasta") }
}
